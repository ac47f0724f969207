#pragma once

#include <optional>
#include <string>

#include "app/edit_history.h"
#include "app/main_controller.h"

// One user action as one step of the edit history, however many places and calls its change
// takes: every change of the working image between the making of this object and its end becomes
// one step, named as given (none when nothing changed). Steps made inside it join it, and the
// outermost one's name and place are kept (an inner one's when it gives none).
//
//   {
//       indEditStep step(main, "International channels, set power on 12 rows");
//       step.SetPlace({"GI_Sheet_IntCh", firstCell});
//       for (...) RunCellRequest(...);  // each request joins the step
//   }                                  // the step is recorded here
//
// An engine request outside any step is a step by itself; the document commands make theirs with
// ReplacesDocument, so that undoing them brings back the document before (its file, its model
// type and what counted as saved).
class indEditStep {
public:
    indEditStep(cuiMain& main, std::string name = "") : m_main(main) {
        m_label.name = std::move(name);
        m_main.BeginEditStep();
    }
    ~indEditStep() { m_main.EndEditStep(m_label, m_replacesDocument); }
    indEditStep(const indEditStep&) = delete;
    indEditStep& operator=(const indEditStep&) = delete;

    void SetName(std::string name) { m_label.name = std::move(name); }
    // The cell the cursor goes to when the step is undone or redone.
    void SetPlace(const datStepPlace& place) { m_label.place = place; }
    // The step made a new document: Undo goes back to the one before, file and all.
    void ReplacesDocument() { m_replacesDocument = true; }

private:
    cuiMain& m_main;
    datStepLabel m_label;
    bool m_replacesDocument = false;
};

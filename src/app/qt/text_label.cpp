/*
 * Makes a word-wrapped, mouse-selectable plain-text label, so any markup is shown as typed.
 */
#include "app/qt/text_label.h"

#include <QLabel>

QLabel* WrappedTextLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

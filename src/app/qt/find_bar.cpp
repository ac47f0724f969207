/*
 * A find bar that drives an indFinder and mirrors its results. The constructor builds the field,
 * the Previous and Next buttons, the count, the close button and a hidden hit list, all labelled
 * from the store's GI_Find_Bar lines. Typing runs FindTyped, which searches and refills the list
 * through FillList. Step and ShowHit move the finder, and MarkCurrent brings the list's selection
 * to the finder's current hit. An event filter on the field and the list takes Escape, Enter and
 * Down, and m_leave hands the keyboard back whenever the bar is left.
 */
#include "app/qt/find_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/finder.h"
#include "overlay/gtex.h"
#include "platform/qt/qt_text.h"

namespace {

constexpr char kFindBarKey[] = "GI_Find_Bar";
// The lines of GI_Find_Bar.
enum FindBarLine : int32_t {
    // Each value is a line number within the GI_Find_Bar entry; only these lines are read.
    kLabelLine = 0,
    kNextLine = 1,
    kPreviousLine = 2,
    kCloseLine = 3,
    kPageLine = 7,
    kRowLine = 8,
    kColumnLine = 9,
    kTextLine = 10,
    kPlaceholderLine = 11,
};
// Room for a name or an MMSI and some more.
constexpr int kFieldColumns = 28;

}  // namespace

// The children are made with this bar as parent, so Qt deletes them with it. The store is read
// only here, while the finder is held by reference and must outlive the bar.
cuiQtFindBar::cuiQtFindBar(cmcGTex& store, indFinder& finder, std::function<void()> leave,
                           QWidget* parent)
    : QFrame(parent),
      m_finder(finder),
      m_leave(std::move(leave)),
      m_field(new QLineEdit(this)),
      m_next(new QPushButton(FromCoreText(store.GetLine(kFindBarKey, kNextLine)), this)),
      m_previous(new QPushButton(FromCoreText(store.GetLine(kFindBarKey, kPreviousLine)), this)),
      m_count(new QLabel(this)),
      m_close(new QToolButton(this)),
      m_hits(new QTreeWidget(this)) {
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    auto* line = new QHBoxLayout;
    auto* label = new QLabel(FromCoreText(store.GetLine(kFindBarKey, kLabelLine)), this);
    // The label's access key puts the keyboard in the field.
    label->setBuddy(m_field);
    line->addWidget(label);
    m_field->setPlaceholderText(FromCoreText(store.GetLine(kFindBarKey, kPlaceholderLine)));
    m_field->setMinimumWidth(m_field->fontMetrics().averageCharWidth() * kFieldColumns);
    m_field->setClearButtonEnabled(true);
    line->addWidget(m_field, 1);
    // Neither button is an auto-default one, so Enter in the field is left to the event filter.
    for (QPushButton* button : {m_previous, m_next}) {
        button->setAutoDefault(false);
        line->addWidget(button);
    }
    m_count->setMinimumWidth(m_count->fontMetrics().averageCharWidth() * 10);
    line->addWidget(m_count);
    const QString close = FromCoreText(store.GetLine(kFindBarKey, kCloseLine));
    // The button shows only the style's close icon, so the store's text becomes its tooltip and
    // accessible name.
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_close->setAutoRaise(true);
    m_close->setToolTip(close);
    m_close->setAccessibleName(close);
    line->addWidget(m_close);
    layout->addLayout(line);

    m_hits->setColumnCount(4);
    m_hits->setHeaderLabels({FromCoreText(store.GetLine(kFindBarKey, kPageLine)),
                             FromCoreText(store.GetLine(kFindBarKey, kRowLine)),
                             FromCoreText(store.GetLine(kFindBarKey, kColumnLine)),
                             FromCoreText(store.GetLine(kFindBarKey, kTextLine))});
    m_hits->setRootIsDecorated(false);
    m_hits->setUniformRowHeights(true);
    m_hits->setAllColumnsShowFocus(true);
    // The list is named after the label, without the ampersand of its access key.
    m_hits->setAccessibleName(label->text().remove('&'));
    m_hits->header()->setStretchLastSection(true);
    m_hits->hide();
    layout->addWidget(m_hits);
    // The bar takes no more height than it needs, and the page area below keeps the rest.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);

    // textEdited fires only on the user's edits, not on setText.
    connect(m_field, &QLineEdit::textEdited, this, [this] { FindTyped(); });
    connect(m_next, &QPushButton::clicked, this, [this] { Step(1); });
    connect(m_previous, &QPushButton::clicked, this, [this] { Step(-1); });
    connect(m_close, &QToolButton::clicked, this, [this] { Close(); });
    connect(m_hits, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { ShowHit(m_hits->indexOfTopLevelItem(item)); });
    // Enter on a hit shows it and gives the keyboard to its cell.
    connect(m_hits, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        ShowHit(m_hits->indexOfTopLevelItem(item));
        m_leave();
    });
    for (QWidget* watched : {static_cast<QWidget*>(m_field), static_cast<QWidget*>(m_hits)})
        watched->installEventFilter(this);
    hide();
}

void cuiQtFindBar::Open() {
    show();
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
    FindTyped();
}

// A hidden bar opens first, which finds the field's text; if there are still no hits, nothing
// steps. Otherwise the finder moves by step, so F3 on a hidden bar whose text has hits both opens
// it and goes to the next hit.
void cuiQtFindBar::Step(int step) {
    if (!isVisible() || m_finder.Hits().empty()) {
        if (!isVisible()) Open();
        if (m_finder.Hits().empty()) return;
    }
    m_finder.Step(step);
    MarkCurrent();
}

void cuiQtFindBar::Close() {
    // The bar hides before m_leave gives the keyboard to the page.
    hide();
    m_leave();
}

bool cuiQtFindBar::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses are taken, and returning true keeps the key from the watched widget. Escape
    // closes from either widget, Enter and Return step only from the field (Shift goes back), and
    // Down enters the list only while it is shown.
    if (event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        Close();
        return true;
    }
    if (watched == m_field && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        Step((key->modifiers() & Qt::ShiftModifier) ? -1 : 1);
        return true;
    }
    if (watched == m_field && key->key() == Qt::Key_Down && m_hits->isVisible()) {
        m_hits->setFocus(Qt::TabFocusReason);
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void cuiQtFindBar::FindTyped() {
    if (!m_finder.Find(ToCoreText(m_field->text()))) m_finder.Clear();
    FillList();
}

void cuiQtFindBar::ShowHit(int hit) {
    m_finder.Show(hit);
    MarkCurrent();
}

// The rows are rebuilt in the order of the finder's hits, so a row's index is its hit's index,
// which ShowHit and MarkCurrent rely on.
void cuiQtFindBar::FillList() {
    m_hits->clear();
    QList<QTreeWidgetItem*> items;
    for (const datFindHit& hit : m_finder.Hits()) {
        items.append(new QTreeWidgetItem(
            QStringList{FromCoreText(m_finder.PageOf(hit).caption), FromCoreText(hit.heading),
                        FromCoreText(hit.column), FromCoreText(hit.text)}));
    }
    m_hits->addTopLevelItems(items);
    for (int col = 0; col < m_hits->columnCount() - 1; ++col)
        m_hits->resizeColumnToContents(col);
    // The list shows at most kFindBarVisibleHits rows. For 3 hits, rows of 20 pixels, a header of
    // 24 and a frame of 1, the height is 24 + 3 × 20 + 2 = 86; 12 hits give 8 rows and a scroll
    // bar. Uniform row heights let row 0 stand for all.
    const int rows = std::min(static_cast<int>(items.size()), kFindBarVisibleHits);
    const int rowHeight = items.isEmpty() ? 0 : m_hits->sizeHintForRow(0);
    m_hits->setFixedHeight(m_hits->header()->sizeHint().height() + rows * rowHeight +
                           2 * m_hits->frameWidth());
    m_hits->setVisible(!items.isEmpty());
    m_count->setText(FromCoreText(m_finder.CountText()));
    // A screen reader tells the count with the field, where the keyboard stays while typing.
    m_field->setAccessibleDescription(m_count->text());
    m_next->setEnabled(!items.isEmpty());
    m_previous->setEnabled(!items.isEmpty());
}

void cuiQtFindBar::MarkCurrent() {
    const int current = m_finder.Current();
    // Nothing is marked when the current hit is none (below 0) or beyond the list's rows.
    if (current < 0 || current >= m_hits->topLevelItemCount()) return;
    // The list's signals are blocked while the selection moves, so nothing connected to the list
    // reacts to a move the finder made.
    const QSignalBlocker quiet(m_hits);
    m_hits->setCurrentItem(m_hits->topLevelItem(current));
    m_hits->scrollToItem(m_hits->currentItem());
}

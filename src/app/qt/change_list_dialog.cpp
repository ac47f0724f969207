/*
 * Presents a composed change list in a dialog: an optional warning banner, an icon beside the
 * headline and count, optional radio alternatives, a two-level tree of changes grouped by page,
 * and accept/reject buttons. The constructor builds the widgets once. FillList fills the tree, and
 * FitAndPlace then sizes and centres the dialog from the filled tree, so it must run after
 * FillList. Picking another radio button asks the rechoose callback for a new list, and Show
 * refreshes only the icon, headline, count and tree; the banner, buttons and size stay as they
 * were. m_choice holds the alternative now shown.
 */
#include "app/qt/change_list_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/qt/text_label.h"
#include "dialogs/qt/list_columns.h"
#include "dialogs/qt/work_area.h"
#include "dialogs/window_placement.h"
#include "platform/qt/qt_text.h"

namespace {

constexpr int kIconSize = 32;
constexpr int kColumnCount = 4;
// The smallest the dialog is made: room for the headline and a few rows.
constexpr int kChangeListMinimumWidth = 560;
constexpr int kChangeListMinimumHeight = 240;

// Information leaves the switch and shares the final return, which also catches any value not
// listed.
QStyle::StandardPixmap PixmapOf(cmcMessageIcon icon) {
    switch (icon) {
        case cmcMessageIcon::Error:
            return QStyle::SP_MessageBoxCritical;
        case cmcMessageIcon::Warning:
            return QStyle::SP_MessageBoxWarning;
        case cmcMessageIcon::Information:
            break;
    }
    return QStyle::SP_MessageBoxInformation;
}

// The standard icon is drawn at 32 by 32 pixels and aligned to the top, so it stays beside the
// first line of a wrapped text.
QLabel* IconLabel(QStyle::StandardPixmap pixmap, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(parent->style()->standardIcon(pixmap).pixmap(kIconSize, kIconSize));
    label->setAlignment(Qt::AlignTop);
    return label;
}

// The banner paints its own background from its palette, since autoFillBackground is on. The
// object name lets it be found by name.
QFrame* MakeBanner(const std::vector<std::string>& warnings, QWidget* parent) {
    auto* banner = new QFrame(parent);
    banner->setObjectName(QStringLiteral("warningBanner"));
    banner->setAutoFillBackground(true);
    QPalette palette = banner->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(kBannerBackground));
    palette.setColor(QPalette::WindowText, QColor::fromRgb(kBannerText));
    banner->setPalette(palette);
    auto* layout = new QHBoxLayout(banner);
    layout->addWidget(IconLabel(QStyle::SP_MessageBoxWarning, banner));
    // Each warning a paragraph of its own.
    auto* texts = new QVBoxLayout;
    QStringList lines;
    for (const std::string& warning : warnings) {
        QLabel* text = WrappedTextLabel(FromCoreText(warning), banner);
        QFont bold = text->font();
        bold.setBold(true);
        text->setFont(bold);
        texts->addWidget(text);
        // Collects the texts as shown, so the banner's accessible name below reads every warning
        // in order, one per line.
        lines << text->text();
    }
    layout->addLayout(texts, 1);
    banner->setAccessibleName(lines.join(QLatin1Char('\n')));
    return banner;
}

}  // namespace

cuiQtChangeListDialog::cuiQtChangeListDialog(const datChangeList& list, const QFont& font,
                                             QWidget* mainWindow, const cmcRect& workArea,
                                             Rechoose rechoose)
    : QDialog(mainWindow), m_rechoose(std::move(rechoose)), m_choice(list.choice) {
    setFont(font);
    setWindowTitle(FromCoreText(list.caption));
    auto* layout = new QVBoxLayout(this);
    // Banner() stays null when there are no warnings.
    if (!list.warnings.empty()) {
        m_banner = MakeBanner(list.warnings, this);
        layout->addWidget(m_banner);
    }

    auto* head = new QHBoxLayout;
    m_icon = IconLabel(PixmapOf(list.icon), this);
    head->addWidget(m_icon);
    m_headline = WrappedTextLabel(FromCoreText(list.headline), this);
    head->addWidget(m_headline, 1);
    m_count = WrappedTextLabel(FromCoreText(list.countText), this);
    // The count label exists even when empty, so Show can fill it in after a rechoose.
    m_count->setVisible(!list.countText.empty());
    layout->addLayout(head);

    if (!list.choices.empty()) {
        auto* choices = new QHBoxLayout;
        for (size_t i = 0; i < list.choices.size(); ++i) {
            auto* button = new QRadioButton(FromCoreText(list.choices[i]), this);
            // Only the button whose index equals list.choice starts checked; if none matches, none
            // is checked.
            button->setChecked(static_cast<int32_t>(i) == list.choice);
            // toggled fires for the button turned off as well as the one turned on; acting only on
            // "on" makes Choose run once per change. Capturing i by value gives each button its
            // own index.
            connect(button, &QRadioButton::toggled, this, [this, i](bool on) {
                if (on) Choose(static_cast<int32_t>(i));
            });
            choices->addWidget(button);
            m_choiceButtons << button;
        }
        choices->addStretch(1);
        layout->addLayout(choices);
        // The count of what the chosen alternative does is long: a line of its own.
        layout->addWidget(m_count);
    } else {
        // Without alternatives, the count sits unwrapped at the right end of the headline row,
        // level with its bottom.
        m_count->setWordWrap(false);
        m_count->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        head->addWidget(m_count);
    }

    m_list = new QTreeWidget(this);
    FillList(list);
    layout->addWidget(m_list, 1);
    // Without changes the headline says all: an empty list would only look like a fault.
    m_list->setVisible(!list.groups.empty());

    auto* buttons = new QDialogButtonBox(this);
    m_accept = buttons->addButton(FromCoreText(list.acceptButton), QDialogButtonBox::AcceptRole);
    if (!list.rejectButton.empty()) {
        m_reject =
            buttons->addButton(FromCoreText(list.rejectButton), QDialogButtonBox::RejectRole);
    }
    // With autoDefault off, a button that takes the focus does not become the default, so Enter
    // stays with the button chosen below.
    for (QPushButton* button : {m_accept, m_reject}) {
        if (button != nullptr) button->setAutoDefault(false);
    }
    // A review with a reject button and acceptByDefault false makes Enter reject; a report without
    // a reject button always defaults to accept.
    QPushButton* byDefault = list.acceptByDefault || m_reject == nullptr ? m_accept : m_reject;
    byDefault->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // What a screen reader says as the dialog opens: the warnings first, then the headline.
    QStringList description;
    for (const std::string& warning : list.warnings)
        description << FromCoreText(warning);
    description << m_headline->text();
    setAccessibleDescription(description.join(QLatin1Char('\n')));

    // Sizing reads the tree just filled, and the visibility set above picks which sizing path
    // FitAndPlace takes.
    FitAndPlace(mainWindow, workArea);
    // Only a list gives the dialog something to resize: without one the desktop draws no
    // resizing edge under the buttons, and the dialog no grip.
    if (m_list->isHidden()) {
        setFixedSize(size());
    } else {
        setSizeGripEnabled(true);
    }
    if (m_list->isHidden()) {
        byDefault->setFocus(Qt::OtherFocusReason);
    } else {
        m_list->setFocus(Qt::OtherFocusReason);
    }
}

// Reselecting the shown alternative, or having no callback, changes nothing. m_choice is updated
// before rechoose is called.
void cuiQtChangeListDialog::Choose(int32_t choice) {
    if (choice == m_choice || !m_rechoose) return;
    m_choice = choice;
    Show(m_rechoose(choice));
}

void cuiQtChangeListDialog::Show(const datChangeList& list) {
    // Uses the same icon size as IconLabel, so the head row keeps its height across alternatives.
    m_icon->setPixmap(style()->standardIcon(PixmapOf(list.icon)).pixmap(kIconSize, kIconSize));
    m_headline->setText(FromCoreText(list.headline));
    m_count->setText(FromCoreText(list.countText));
    m_count->setVisible(!list.countText.empty());
    // FillList resets the headers every time, so the new list's column captions apply. It names
    // the tree after m_headline, so the headline must be set first, as above.
    m_list->clear();
    FillList(list);
    m_list->setVisible(!list.groups.empty());
}

void cuiQtChangeListDialog::FillList(const datChangeList& list) {
    m_list->setColumnCount(kColumnCount);
    QStringList captions;
    for (const std::string& column : list.columns)
        captions << FromCoreText(column);
    m_list->setHeaderLabels(captions);
    m_list->setAccessibleName(m_headline->text());
    m_list->setUniformRowHeights(true);
    m_list->setAlternatingRowColors(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setAllColumnsShowFocus(true);
    m_list->header()->setStretchLastSection(true);
    // Pages are added in one call, and the first column is spanned only afterwards, because
    // setFirstColumnSpanned takes effect only on an item that is already in a tree.
    QList<QTreeWidgetItem*> pages;
    for (const datChangeGroup& group : list.groups) {
        // A page row holds only its bold name in column 0; its children fill the four columns row,
        // column, before and after.
        auto* page = new QTreeWidgetItem(QStringList{FromCoreText(group.page)});
        QFont bold = m_list->font();
        bold.setBold(true);
        page->setFont(0, bold);
        for (const datChangeRow& row : group.rows) {
            page->addChild(new QTreeWidgetItem(
                QStringList{FromCoreText(row.row), FromCoreText(row.column),
                            FromCoreText(row.before), FromCoreText(row.after)}));
        }
        pages << page;
    }
    m_list->addTopLevelItems(pages);
    for (QTreeWidgetItem* page : pages)
        page->setFirstColumnSpanned(true);
    // Every page is expanded before FitColumns runs, so the child rows are shown when the columns
    // are fitted.
    m_list->expandAll();
    FitColumns(*m_list);
    // The first page becomes current so the arrow keys start at the top; an empty list leaves no
    // current item.
    if (!pages.isEmpty()) m_list->setCurrentItem(pages.front());
}

// Replaces the list's own share of the dialog's size hint with the size the full list needs. Each
// page counts as one row plus its children, so two pages with 3 and 5 changes make 10 rows. Taking
// the larger of the row hint and the font height keeps the row height from coming out as zero. For
// width: with a hint of 400, a list hint of 250 and a list needing 500, the width is 400 - 250 +
// 500 = 650, and never less than the hint.
void cuiQtChangeListDialog::FitAndPlace(QWidget* mainWindow, const cmcRect& workArea) {
    // The list wants every row and every column in full; the rest of the dialog its own hint. A
    // dialog without its list is as high as its headline and buttons.
    const QSize hint = sizeHint();
    int width = hint.width();
    int height = hint.height();
    int minimumHeight = hint.height();
    if (!m_list->isHidden()) {
        int rows = 0;
        for (int page = 0; page < m_list->topLevelItemCount(); ++page)
            rows += 1 + m_list->topLevelItem(page)->childCount();
        const int frame = 2 * m_list->frameWidth();
        const int rowHeight = std::max(m_list->sizeHintForRow(0), m_list->fontMetrics().height());
        const int listWidth = m_list->header()->length() + frame +
                              m_list->verticalScrollBar()->sizeHint().width() +
                              m_list->indentation();
        const int listHeight = m_list->header()->sizeHint().height() + rows * rowHeight + frame;
        const QSize listHint = m_list->sizeHint();
        width = std::max(width, width - listHint.width() + listWidth);
        height = height - listHint.height() + listHeight;
        minimumHeight = kChangeListMinimumHeight;
    }
    // The minimums passed are 560 wide, and 240 high with a list or the hint height without one.
    const clsWindowSize size =
        FitListWindow(width, height, kChangeListMinimumWidth, minimumHeight, workArea);
    resize(size.width, size.height);
    // With no main window, or an invalid frame, the dialog is centred over the work area instead.
    const QRect owner = mainWindow != nullptr ? mainWindow->frameGeometry() : QRect();
    const clsWindowPlace place = CentreOverOwner(owner.isValid() ? CoreRectOf(owner) : workArea,
                                                 size.width, size.height, workArea);
    move(place.left, place.top);
}

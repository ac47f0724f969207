/*
 * Implements the core tree's surface over a QTreeWidget and builds it into the main window's tree
 * panel. Each item carries its node number in kNodeRole, and maps from node number hold the item,
 * its image index and its warning mark, which combine into the icon. A selection change goes to
 * the core tree at once through OnSelected. A single-shot timer then reports OnSelectionSettled
 * after the tree's change delay; selections the code makes itself (m_selecting) skip that timer.
 * cuiQtPageTree makes the view, the core cuiTree over it, attaches the tree and populates it, and
 * tears these down in reverse.
 */
#include "app/qt/page_tree.h"

#include <QHeaderView>
#include <QLayout>

#include "app/qt/frame_images.h"
#include "app/qt/frame_look.h"
#include "overlay/cell_font.h"
#include "platform/qt/qt_text.h"

namespace {
constexpr int kNodeRole = Qt::UserRole + 1;
constexpr int kTreeImageSize = 16;
constexpr const char* kTreeKey = "GI_Tree_Main";
}  // namespace

cuiQtTreeView::cuiQtTreeView(const cuiQtFrameImages& images, QWidget* parent)
    : QTreeWidget(parent), m_images(images) {
    setHeaderHidden(true);
    setColumnCount(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(kTreeImageSize, kTreeImageSize));
    setUniformRowHeights(true);
    // Long page names scroll sideways rather than lose their ends.
    setTextElideMode(Qt::ElideNone);
    // With the single column sized to its contents and not stretched, the column is as wide as the
    // longest name. The horizontal scroll bar then takes over where the text would otherwise be
    // cut.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    setFocusPolicy(Qt::StrongFocus);
    // The tree stays hidden until the core tree calls ShowTree.
    hide();
    // start() restarts a running timer, so during a quick run with the arrow keys only the last
    // selection settles.
    m_changeTimer.setSingleShot(true);
    connect(&m_changeTimer, &QTimer::timeout, this, [this] {
        if (m_tree) m_tree->OnSelectionSettled();
    });
    // NodeOf gives -1 when there is no current item. OnSelected hears code selections too; only
    // the settle report is held back for them.
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (!m_tree) return;
        m_tree->OnSelected(NodeOf(current));
        if (!m_selecting) m_changeTimer.start();
    });
    connect(this, &QTreeWidget::itemExpanded, this, [this] {
        if (m_tree) m_tree->OnExpandedOrCollapsed();
    });
    connect(this, &QTreeWidget::itemCollapsed, this, [this] {
        if (m_tree) m_tree->OnExpandedOrCollapsed();
    });
}

// Detaching sets the interval to 0, and every handler checks m_tree, so signals after detaching
// reach nothing.
void cuiQtTreeView::Attach(cuiTree* tree) {
    m_tree = tree;
    m_changeTimer.setInterval(tree ? tree->ChangeDelayMs() : 0);
}

void cuiQtTreeView::SetLook(const std::optional<datCellFont>& font, uint32_t background) {
    // The font is built over the widget's current font. Without one, only the colours change.
    if (font) setFont(FromCoreFont(*font, QWidget::font()));
    QPalette colours = palette();
    colours.setColor(QPalette::Base, FromCoreColour(background));
    // The selection keeps its colour when the focus goes to the page.
    colours.setColor(QPalette::Inactive, QPalette::Highlight,
                     colours.color(QPalette::Active, QPalette::Highlight));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     colours.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(colours);
}

void cuiQtTreeView::AddNode(int32_t parent, int32_t node, const std::string& text,
                            int32_t imageIndex) {
    QTreeWidgetItem* item = nullptr;
    if (parent == kTreeRoot) {
        item = new QTreeWidgetItem(this);
    } else {
        QTreeWidgetItem* above = ItemOf(parent);
        // A node under an unknown parent is dropped.
        if (above == nullptr) return;
        item = new QTreeWidgetItem(above);
    }
    item->setText(0, FromCoreText(text));
    item->setData(0, kNodeRole, node);
    m_items[node] = item;
    m_imageIndex[node] = imageIndex;
    // A new node starts with no warning mark, so its icon is the plain image.
    m_marks[node] = clsTreeMark::kNone;
    UpdateImage(node);
}

void cuiQtTreeView::UpdateImage(int32_t node) {
    QTreeWidgetItem* item = ItemOf(node);
    if (item == nullptr) return;
    item->setIcon(0, m_images.MarkedTreeImage(m_imageIndex[node], m_marks[node]));
}

void cuiQtTreeView::MoveNodeBefore(int32_t node, int32_t before) {
    QTreeWidgetItem* item = ItemOf(node);
    QTreeWidgetItem* target = ItemOf(before);
    // Only siblings are reordered. Taking an item out can move the current item, so m_selecting
    // keeps that from starting the settle timer. The earlier value is restored rather than
    // cleared.
    if (item == nullptr || target == nullptr || item->parent() != target->parent()) return;
    const bool selecting = m_selecting;
    m_selecting = true;
    QTreeWidgetItem* parent = item->parent();
    if (parent != nullptr) {
        parent->takeChild(parent->indexOfChild(item));
        // The target's index is read after the take. For A, B, C, moving C before A leaves A, B; A
        // is at 0, so C goes in at 0, giving C, A, B.
        parent->insertChild(parent->indexOfChild(target), item);
    } else {
        takeTopLevelItem(indexOfTopLevelItem(item));
        insertTopLevelItem(indexOfTopLevelItem(target), item);
    }
    m_selecting = selecting;
}

// Clears the maps for the whole subtree, because deleting the item also deletes its children
// without telling the maps.
void cuiQtTreeView::ForgetItem(QTreeWidgetItem* item) {
    for (int i = 0; i < item->childCount(); ++i)
        ForgetItem(item->child(i));
    const int32_t node = NodeOf(item);
    m_items.erase(node);
    m_imageIndex.erase(node);
    m_marks.erase(node);
}

void cuiQtTreeView::DeleteNode(int32_t node) {
    QTreeWidgetItem* item = ItemOf(node);
    if (item == nullptr) return;
    ForgetItem(item);
    const bool selecting = m_selecting;
    m_selecting = true;
    // Deleting the current item moves the selection, which the core tree still hears through
    // OnSelected but which is not settled.
    delete item;
    m_selecting = selecting;
}

void cuiQtTreeView::SetNodeText(int32_t node, const std::string& text) {
    if (QTreeWidgetItem* item = ItemOf(node)) item->setText(0, FromCoreText(text));
}

void cuiQtTreeView::SetNodeMark(int32_t node, int32_t mark) {
    if (m_items.count(node) == 0) return;
    m_marks[node] = mark;
    UpdateImage(node);
}

void cuiQtTreeView::SelectNode(int32_t node) {
    QTreeWidgetItem* item = ItemOf(node);
    if (item == nullptr) return;
    m_selecting = true;
    setCurrentItem(item);
    m_selecting = false;
}

void cuiQtTreeView::ExpandNode(int32_t node) {
    if (QTreeWidgetItem* item = ItemOf(node)) item->setExpanded(true);
}

bool cuiQtTreeView::IsNodeExpanded(int32_t node) {
    QTreeWidgetItem* item = ItemOf(node);
    return item != nullptr && item->isExpanded();
}

void cuiQtTreeView::ShowTree() {
    show();
}

QTreeWidgetItem* cuiQtTreeView::ItemOf(int32_t node) const {
    auto found = m_items.find(node);
    return found == m_items.end() ? nullptr : found->second;
}

int32_t cuiQtTreeView::NodeOf(const QTreeWidgetItem* item) const {
    return item == nullptr ? -1 : item->data(0, kNodeRole).toInt();
}

cuiQtPageTree::cuiQtPageTree(cmcGTex& store, cmcEvMan& events, const cuiQtFrameImages& images,
                             QWidget* panel, std::function<std::string()> currentSheet) {
    m_view = new cuiQtTreeView(images, panel);
    if (panel->layout() != nullptr) panel->layout()->addWidget(m_view);
    m_tree = std::make_unique<cuiTree>(store, events, kTreeKey, *m_view, std::move(currentSheet));
    m_view->Attach(m_tree.get());
    // Populate runs after Attach, so the nodes it adds and selects already reach the core tree.
    m_tree->Populate();
    // Screen readers name the tree after its first node, the radio.
    const std::vector<int32_t> nodes = m_tree->Nodes();
    // An empty tree leaves the accessible name unset.
    if (!nodes.empty()) m_view->setAccessibleName(FromCoreText(m_tree->TextOf(nodes.front())));
}

cuiQtPageTree::~cuiQtPageTree() {
    // The view is detached first so that signals during teardown do not reach the destroyed tree.
    // The QPointer is null if the panel has already deleted the view, and deleting null does
    // nothing.
    if (m_view) m_view->Attach(nullptr);
    m_tree.reset();
    delete m_view.data();
}

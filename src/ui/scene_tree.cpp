#include "ui/scene_tree.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "shell/scene_tree.h"

namespace vexlor::ui {

SceneTreeDock::SceneTreeDock(Choose choose, QWidget* parent)
    : QDockWidget("Scene Tree", parent), tree_(new QTreeWidget(this)), choose_(std::move(choose)) {
    setObjectName("SceneTreeDock");
    tree_->setObjectName("SceneTreeView");
    tree_->setHeaderLabels({"Object", "Numbers", "Position", "Texture"});
    tree_->setColumnCount(4);
    tree_->setRootIsDecorated(true);
    tree_->setUniformRowHeights(true);
    tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // It may shrink so that the window fits a small screen; the window gives it room for the
    // four columns of a typical row when there is room (PreferredWidth).
    tree_->setMinimumWidth(tree_->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 8);
    tree_->setIndentation(tree_->fontMetrics().horizontalAdvance(QLatin1Char('M')));
    setWidget(tree_);
    // A click or the arrow keys; rows set by Show do not come back here.
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item) choose_(item->data(0, Qt::UserRole).toInt());
    });
}

int SceneTreeDock::PreferredWidth() const {
    return tree_->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 30;
}

void SceneTreeDock::Show(const ObjectList& objects) {
    std::vector<std::string> now;
    for (int i = 1; i <= objects.ObjectCount; ++i) {
        now.push_back(objects.Record(i));
        now.push_back(objects.TextureEntry(i));
    }
    QSignalBlocker block(tree_);
    // Each object adds two strings, so a changed count, record or texture makes the lists differ.
    // While they match, the rows are kept, and with them the branches the user has folded, which
    // Rebuild would expand again.
    if (now != shown_) {
        Rebuild(objects);
        shown_ = std::move(now);
    }
    const int current = objects.CurrentObject;
    // Objects count from 1. A current number of 0, or one past the rows, gives no item and ends
    // with nothing selected.
    QTreeWidgetItem* item =
        current >= 1 && current <= static_cast<int>(items_.size()) ? items_[current - 1] : nullptr;
    if (tree_->currentItem() != item) {
        tree_->setCurrentItem(item);
        if (item) tree_->scrollToItem(item);
    }
    if (!item) tree_->clearSelection();
}

void SceneTreeDock::Rebuild(const ObjectList& objects) {
    tree_->clear();
    items_.clear();
    std::vector<QTreeWidgetItem*> branches;  // the open group at each depth
    for (const SceneTreeRow& row : SceneTreeRows(objects)) {
        const QStringList texts = {
            QString::number(row.index) + ": " + QString::fromStdString(row.type),
            QString::fromStdString(row.numbers), QString::fromStdString(row.translation),
            QString::fromStdString(row.texture)};
        // Cutting the list to the row's depth leaves its parent last. With depths 0, 1, 1 the
        // third row drops the second and hangs under the first. Depth may rise by only one per
        // row, since a larger step would pad the list with null parents.
        branches.resize(static_cast<size_t>(row.depth));
        auto* item = branches.empty() ? new QTreeWidgetItem(tree_, texts)
                                      : new QTreeWidgetItem(branches.back(), texts);
        item->setData(0, Qt::UserRole, row.index);
        items_.push_back(item);
        branches.push_back(item);
    }
    tree_->expandAll();
}

}  // namespace vexlor::ui

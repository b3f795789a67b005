#pragma once
// The scene tree: a dock beside the window that shows the object list as a tree, groups as
// branches. Choosing a row makes that object current, as the object scroll bar does.

#include <QDockWidget>
#include <functional>
#include <vector>

#include "core/object_list.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace vexlor::ui {

class SceneTreeDock : public QDockWidget {
    Q_OBJECT
  public:
    using Choose = std::function<void(int index)>;
    SceneTreeDock(Choose choose, QWidget* parent);
    // Rebuilds the rows when the records or their entries changed, and marks the current one.
    void Show(const ObjectList& objects);
    // The width that shows the four columns of a typical row.
    int PreferredWidth() const;
    QTreeWidget* Tree() { return tree_; }

  private:
    void Rebuild(const ObjectList& objects);

    QTreeWidget* tree_;
    Choose choose_;
    std::vector<QTreeWidgetItem*> items_;  // by record index - 1
    std::vector<std::string> shown_;       // the records and entries the rows were built from
};

}  // namespace vexlor::ui

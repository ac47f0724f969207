#pragma once

#include <QString>
#include <vector>

class QAction;
class QMenuBar;

// The menu bar's action reached by the captions on the way, "&" included ({"&File", "&New"}), or
// nullptr when a caption is not there.
QAction* MenuBarAction(const QMenuBar& bar, const std::vector<QString>& path);

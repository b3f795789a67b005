#pragma once
// The wireframe laid over a rendered picture: the records drawn as the view draws them, at the
// picture's size, their lines painted over it.

#include <QImage>
#include <string>
#include <vector>

#include "state/view_state.h"

namespace vexlor::ui {

QImage WithWireframe(const QImage& render, const ViewState& view,
                     const std::vector<std::string>& records);

}  // namespace vexlor::ui

#pragma once
// Picture1: the square white drawing surface. Everything is drawn into an off-screen image in
// the user scale; painting the widget only shows that image.

#include <QImage>
#include <QWidget>

#include "core/surface.h"

namespace vexlor::ui {

class PictureWidget : public QWidget, public Surface {
    Q_OBJECT
public:
    explicit PictureWidget(QWidget* parent = nullptr);

    void SetScale(float left, float top, float right, float bottom) override;
    void Clear() override;
    void SetColor(int paletteIndex) override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Circle(float x, float y, float radius) override;
    void SetAutoRedraw(bool on) override { autoRedraw_ = on; }
    bool AutoRedraw() const { return autoRedraw_; }

    const QImage& Image() const { return image_; }
    // A position in widget pixels in the surface's user scale.
    QPointF ToUser(const QPointF& pixels) const;
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointF ToPixels(float x, float y) const;

    QImage image_;
    float left_ = 0, top_ = 0, right_ = 10000, bottom_ = 10000;
    int color_ = 0;
    bool autoRedraw_ = false;
};

}  // namespace vexlor::ui

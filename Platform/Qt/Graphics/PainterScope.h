// Where a QPainter becomes the current context, and where the current context becomes a QPainter again.
#pragma once

#include "Platform/Graphics/Context.h"

#include <QPainter>

#include <vector>

namespace Tavon::Ardenix::Platform {

/// Makes an active painter the current context until the end of the scope, and then leaves it as it was found. Scopes
/// nest. The context's origin lies `height` points below the painter's, and its y axis points up.
class PainterScope final : public Context {
public:
    enum class Surface {
        /// A window or a snapshot, where a view must not erase the views below it.
        SharedByViews,
        Private,
    };

    PainterScope(QPainter& painter, double height, Surface surface = Surface::SharedByViews);
    ~PainterScope();

    static PainterScope& current();

    /// In the context's coordinates. UprightPainter gives the ones that Qt's own drawing expects.
    QPainter& painter() const { return mPainter; }

    void saveGraphicsState() override;
    void restoreGraphicsState() override;

    void concat(const AffineTransform& transform) override;
    bool isFlipped() const override;
    double backingScaleFactor() const override;

    void clipToRect(const Rect& rect) override;
    void clipToPath(const BezierPath& path) override;

    const Color& fillColor() const override { return mState.fillColor; }
    void setFillColor(const Color& color) override { mState.fillColor = color; }
    const Color& strokeColor() const override { return mState.strokeColor; }
    void setStrokeColor(const Color& color) override { mState.strokeColor = color; }
    double lineWidth() const override { return mState.lineWidth; }
    void setLineWidth(double width) override { mState.lineWidth = width; }
    double alpha() const override { return mPainter.opacity(); }
    void setAlpha(double alpha) override { mPainter.setOpacity(alpha); }

    void fillRect(const Rect& rect, const Color& color, CompositingOperation operation) override;
    void fillPath(const BezierPath& path, const Color& color) override;
    void strokePath(const BezierPath& path, const Color& color) override;
    void fillPathWithGradient(const BezierPath& path, const Gradient& gradient, Point start, Point end) override;
    void drawImage(const Image& image, const Rect& rect, const Rect& from, CompositingOperation operation,
        double fraction) override;

private:
    /// The part of the graphics state that the painter does not keep.
    struct State {
        Color fillColor = Color::blackColor();
        Color strokeColor = Color::blackColor();
        double lineWidth = 1;
    };

    QBrush brushFor(const Color& color) const;
    QPainter::CompositionMode modeFor(CompositingOperation operation) const;

    QPainter& mPainter;
    Surface mSurface;
    PainterScope* mOuter;
    State mState;
    std::vector<State> mSavedStates;
};

/// Lends out the current context's painter, with the origin at the top left of `area` as it is seen and y down, for
/// QStyle and for text. Whatever the borrower changes is undone at the end of the scope.
class UprightPainter {
public:
    explicit UprightPainter(const Rect& area);
    ~UprightPainter();

    UprightPainter(const UprightPainter&) = delete;
    UprightPainter& operator=(const UprightPainter&) = delete;

    QPainter* get() const { return &mPainter; }
    QPainter* operator->() const { return &mPainter; }
    QPainter& operator*() const { return mPainter; }

    /// The area in the painter's coordinates.
    QRectF rectF() const { return {0, 0, mSize.width, mSize.height}; }
    QRect rect() const { return rectF().toRect(); }

private:
    QPainter& mPainter;
    Size mSize;
};

} // namespace Tavon::Ardenix::Platform

// The surface that is being drawn on, with its graphics state. Whoever paints a window or an image owns one for that
// time; colours, paths, gradients, images and text draw into the current one.
//
// A context starts with y up, black for fill and stroke, and a line width of 1. Edges are antialiased and strokes are
// centred on their path. Text and images always come out upright, also where the y axis has been flipped.
#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Graphics/Geometry.h"

namespace Tavon::Ardenix::Platform {

class BezierPath;
class Gradient;
struct AffineTransform;

class Context {
public:
    /// Outside of all painting, this is a context whose drawing goes nowhere.
    static Context& current();

    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    /// The state is the transform, the clip, the colours, the line width and the alpha. See SavedGraphicsState.
    virtual void saveGraphicsState() = 0;
    virtual void restoreGraphicsState() = 0;

    /// From now on, coordinates go through `transform` before the present one.
    virtual void concat(const AffineTransform& transform) = 0;
    void translate(double dx, double dy);
    void scale(double sx, double sy);
    void rotateByRadians(double radians);
    /// Whether y grows downwards at the moment.
    virtual bool isFlipped() const = 0;
    /// Device pixels a point.
    virtual double backingScaleFactor() const = 0;

    virtual void clipToRect(const Rect& rect) = 0;
    virtual void clipToPath(const BezierPath& path) = 0;

    virtual const Color& fillColor() const = 0;
    virtual void setFillColor(const Color& color) = 0;
    virtual const Color& strokeColor() const = 0;
    virtual void setStrokeColor(const Color& color) = 0;
    /// For strokeRect() and strokeLine(). A path has a width of its own.
    virtual double lineWidth() const = 0;
    virtual void setLineWidth(double width) = 0;
    /// The opacity of everything drawn from now on.
    virtual double alpha() const = 0;
    virtual void setAlpha(double alpha) = 0;

    virtual void fillRect(const Rect& rect, const Color& color, CompositingOperation operation) = 0;
    virtual void fillPath(const BezierPath& path, const Color& color) = 0;
    virtual void strokePath(const BezierPath& path, const Color& color) = 0;
    virtual void fillPathWithGradient(const BezierPath& path, const Gradient& gradient, Point start, Point end) = 0;
    virtual void drawImage(
        const Image& image, const Rect& rect, const Rect& from, CompositingOperation operation, double fraction) = 0;

    void strokeRect(const Rect& rect);
    void strokeLine(Point from, Point to);

protected:
    Context() = default;
    ~Context() = default;

private:
    void strokeWithState(BezierPath path);
};

/// Saves the state of the current context and restores it at the end of the scope.
class SavedGraphicsState {
public:
    SavedGraphicsState() { mContext.saveGraphicsState(); }
    ~SavedGraphicsState() { mContext.restoreGraphicsState(); }

    SavedGraphicsState(const SavedGraphicsState&) = delete;
    SavedGraphicsState& operator=(const SavedGraphicsState&) = delete;

private:
    Context& mContext = Context::current();
};

/// Fills a rectangle of the current context, in its fill colour or in the given one.
void rectFill(const Rect& rect, CompositingOperation operation = CompositingOperation::SourceOver);
void rectFill(const Rect& rect, const Color& color);

/// Draws a border inside the rectangle, in the context's fill colour or in the given one.
void frameRect(const Rect& rect, double width = 1);
void frameRect(const Rect& rect, const Color& color, double width = 1);

/// How far the keyboard focus ring reaches outside the shape it goes round.
inline constexpr double kFocusRingWidth = 3;

/// Draws the keyboard focus ring around the outside of a shape.
void drawFocusRing(const Rect& rect);
void drawFocusRing(const BezierPath& path);

} // namespace Tavon::Ardenix::Platform

// Moves, curves, scaling and turning.

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

namespace {

/// A change of position along a path that starts at the node's position. Between frames it adds
/// whatever else moved the node (another move, a drag), so that moves running together add up.
class PathMove : public FiniteAction {
  public:
    using FiniteAction::FiniteAction;

    // previous_ takes the present position so that the first update sees no drift, and a restart
    // forgets the drift of an earlier run.
    void start(Node& target) override {
        FiniteAction::start(target);
        start_ = previous_ = target.position();
        drifted_ = false;
    }

    void update(float t) override {
        Vec2 now = target_->position();
        // A position other than the one written last means that something else moved the node, and
        // the path's start shifts by the difference. If a move by 100 from 0 left the node at 50
        // and a drag put it at 60, start_ becomes 10 and the move ends at 110.
        if (now != previous_) {
            start_ += now - previous_;
            drifted_ = true;
        }
        Vec2 p = start_ + offsetAt(t);
        // After a drift the exact end point would wipe out the other movement, so the computed
        // point stands.
        if (t >= 1 && !drifted_) {
            p = exactEnd(p);
        }
        target_->setPosition(p);
        previous_ = p;
    }

  protected:
    /// Where the path is at t, from its start.
    virtual Vec2 offsetAt(float t) const = 0;
    /// The end point when nothing else moved the node (a move to a point lands on it exactly).
    virtual Vec2 exactEnd(Vec2 computed) const { return computed; }

    // The path's start, shifted by any drift; MoveTo and BezierTo read it in start() to turn
    // absolute points into offsets.
    Vec2 start_;

  private:
    Vec2 previous_;
    bool drifted_ = false;
};

class MoveBy : public PathMove {
  public:
    MoveBy(float seconds, Vec2 by) : PathMove(seconds), by_(by) {}
    ActionPtr clone() const override { return std::make_shared<MoveBy>(duration_, by_); }
    FiniteActionPtr reverse() const override { return std::make_shared<MoveBy>(duration_, by_ * -1); }

  protected:
    Vec2 offsetAt(float t) const override { return by_ * t; }
    Vec2 by_;
};

// A MoveBy whose offset is worked out at the start. It overrides clone() and reverse() because the
// inherited ones would carry by_, which is zero until then, instead of the goal.
class MoveTo : public MoveBy {
  public:
    MoveTo(float seconds, Vec2 to) : MoveBy(seconds, {}), to_(to) {}
    void start(Node& target) override {
        MoveBy::start(target);
        // Needs start_, so the base start must come first.
        by_ = to_ - start_;
    }
    ActionPtr clone() const override { return std::make_shared<MoveTo>(duration_, to_); }
    FiniteActionPtr reverse() const override { return nullptr; }

  protected:
    // start_ + (to_ - start_) can miss to_ by a rounding error.
    Vec2 exactEnd(Vec2) const override { return to_; }

  private:
    Vec2 to_;
};

// A cubic curve whose points are relative to its start. The first point is therefore zero, and its
// u * u * u term drops out of offsetAt().
class BezierBy : public PathMove {
  public:
    BezierBy(float seconds, Vec2 c1, Vec2 c2, Vec2 end) : PathMove(seconds), c1_(c1), c2_(c2), end_(end) {}
    ActionPtr clone() const override { return std::make_shared<BezierBy>(duration_, c1_, c2_, end_); }
    FiniteActionPtr reverse() const override {
        // The same curve walked from its end: the control points swap, seen from the end.
        Vec2 back = end_ * -1;
        // With c1 (0, 50), c2 (100, 50) and end (100, 0), back is (-100, 0) and the reverse gets
        // (0, 50), (-100, 50) and (-100, 0).
        return std::make_shared<BezierBy>(duration_, c2_ + back, c1_ + back, back);
    }

  protected:
    Vec2 offsetAt(float t) const override {
        float u = 1 - t;
        return c1_ * (3 * u * u * t) + c2_ * (3 * u * t * t) + end_ * (t * t * t);
    }
    Vec2 c1_, c2_, end_;
};

// Keeps the absolute points apart from the relative ones, so that a repeated start() can work out
// the offsets anew from where the node then is.
class BezierTo : public BezierBy {
  public:
    BezierTo(float seconds, Vec2 c1, Vec2 c2, Vec2 end)
        : BezierBy(seconds, {}, {}, {}), absC1_(c1), absC2_(c2), absEnd_(end) {}
    void start(Node& target) override {
        BezierBy::start(target);
        c1_ = absC1_ - start_;
        c2_ = absC2_ - start_;
        end_ = absEnd_ - start_;
    }
    ActionPtr clone() const override {
        return std::make_shared<BezierTo>(duration_, absC1_, absC2_, absEnd_);
    }
    FiniteActionPtr reverse() const override { return nullptr; }

  protected:
    Vec2 exactEnd(Vec2) const override { return absEnd_; }

  private:
    Vec2 absC1_, absC2_, absEnd_;
};

class ScaleTo : public FiniteAction {
  public:
    ScaleTo(float seconds, float sx, float sy) : FiniteAction(seconds), endX_(sx), endY_(sy) {}
    void start(Node& target) override {
        FiniteAction::start(target);
        startX_ = target.scaleX();
        startY_ = target.scaleY();
    }
    void update(float t) override {
        target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
        // Sets the end values outright to avoid a rounding error. The test is for exactly 1, so an
        // easing that overshoots can still scale past the end.
        if (t == 1) {
            target_->setScale(endX_, endY_);
        }
    }
    ActionPtr clone() const override { return std::make_shared<ScaleTo>(duration_, endX_, endY_); }

  protected:
    float startX_ = 1, startY_ = 1;
    float endX_, endY_;
};

// The end scale is a placeholder of 1 until start() multiplies the node's scale by the factors:
// scale 2 with factor 3 ends at 6.
class ScaleBy : public ScaleTo {
  public:
    ScaleBy(float seconds, float fx, float fy) : ScaleTo(seconds, 1, 1), fx_(fx), fy_(fy) {}
    void start(Node& target) override {
        ScaleTo::start(target);
        endX_ = startX_ * fx_;
        endY_ = startY_ * fy_;
    }
    ActionPtr clone() const override { return std::make_shared<ScaleBy>(duration_, fx_, fy_); }
    FiniteActionPtr reverse() const override {
        // A factor of 0 has no inverse, as the old scale cannot be recovered from 0.
        if (fx_ == 0 || fy_ == 0) {
            return nullptr;
        }
        return std::make_shared<ScaleBy>(duration_, 1 / fx_, 1 / fy_);
    }

  private:
    float fx_, fy_;
};

// The angle is not wrapped, so by_ may be more than a full turn.
class RotateBy : public FiniteAction {
  public:
    RotateBy(float seconds, float degrees) : FiniteAction(seconds), by_(degrees) {}
    void start(Node& target) override {
        FiniteAction::start(target);
        from_ = target.rotation();
    }
    void update(float t) override { target_->setRotation(from_ + by_ * t); }
    ActionPtr clone() const override { return std::make_shared<RotateBy>(duration_, by_); }
    FiniteActionPtr reverse() const override { return std::make_shared<RotateBy>(duration_, -by_); }

  protected:
    float from_ = 0;
    float by_;
};

class RotateTo : public RotateBy {
  public:
    RotateTo(float seconds, float degrees) : RotateBy(seconds, 0), to_(degrees) {}
    void start(Node& target) override {
        RotateBy::start(target);
        // Picks the shorter way round: from 350 to 10 the difference is -340 and the remainder 20,
        // so the node turns forward by 20 degrees.
        float turn = std::remainder(to_ - from_, 360.0f);  // within [-180, 180]
        by_ = turn;
    }
    void update(float t) override {
        RotateBy::update(t);
        // Replaces a sum such as 350 + 20 = 370 with the angle asked for, 10, which looks the
        // same.
        if (t == 1) {
            target_->setRotation(to_);
        }
    }
    ActionPtr clone() const override { return std::make_shared<RotateTo>(duration_, to_); }
    FiniteActionPtr reverse() const override { return nullptr; }

  private:
    float to_;
};

}  // namespace

FiniteActionPtr moveTo(float seconds, Vec2 to) {
    return std::make_shared<MoveTo>(seconds, to);
}

FiniteActionPtr moveBy(float seconds, Vec2 by) {
    return std::make_shared<MoveBy>(seconds, by);
}

FiniteActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return std::make_shared<BezierTo>(seconds, control1, control2, end);
}

FiniteActionPtr bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return std::make_shared<BezierBy>(seconds, control1, control2, end);
}

FiniteActionPtr scaleTo(float seconds, float scale) {
    return std::make_shared<ScaleTo>(seconds, scale, scale);
}

FiniteActionPtr scaleTo(float seconds, float scaleX, float scaleY) {
    return std::make_shared<ScaleTo>(seconds, scaleX, scaleY);
}

FiniteActionPtr scaleBy(float seconds, float factor) {
    return std::make_shared<ScaleBy>(seconds, factor, factor);
}

FiniteActionPtr scaleBy(float seconds, float factorX, float factorY) {
    return std::make_shared<ScaleBy>(seconds, factorX, factorY);
}

FiniteActionPtr rotateTo(float seconds, float degrees) {
    return std::make_shared<RotateTo>(seconds, degrees);
}

FiniteActionPtr rotateBy(float seconds, float degrees) {
    return std::make_shared<RotateBy>(seconds, degrees);
}

}  // namespace engine

/*
 * Holds a shared frame, possibly null, and hands it to the renderer when the node is drawn. Files,
 * frame names and textures all end in setFrame, which replaces the frame, the picture name and the
 * content size together. Without a frame the size is zero and nothing is drawn.
 */
#include "engine/render/Sprite.h"

#include "engine/render/FrameStore.h"
#include "engine/render/TextureStore.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

std::shared_ptr<Sprite> Sprite::create() {
    return make<Sprite>();
}

std::shared_ptr<Sprite> Sprite::create(std::string_view file) {
    auto sprite = make<Sprite>();
    sprite->setPicture(file);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithFrame(std::string_view frameName) {
    auto sprite = make<Sprite>();
    sprite->setFrameName(frameName);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithFrame(FramePtr frame) {
    auto sprite = make<Sprite>();
    sprite->setFrame(std::move(frame));
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(TexturePtr texture) {
    auto sprite = make<Sprite>();
    sprite->setTexture(std::move(texture));
    return sprite;
}

void Sprite::setPicture(std::string_view file) {
    TexturePtr texture = TextureStore::shared().load(file);
    // Frame::whole never returns null, so a failed load is turned into a null frame here for draw
    // to skip.
    show(texture ? Frame::whole(texture) : nullptr, file);
}

void Sprite::setFrameName(std::string_view frameName) {
    show(FrameStore::shared().frame(frameName), frameName);
}

void Sprite::show(FramePtr frame, std::string_view askedFor) {
    // Must come before the name is set, since setFrame overwrites it with the frame's own or an
    // empty one.
    setFrame(std::move(frame));
    // A missing picture still names what was asked for, for the driver's tree.
    pictureName_ = std::string(askedFor);
}

void Sprite::setFrame(FramePtr frame) {
    frame_ = std::move(frame);
    pictureName_ = frame_ ? frame_->name : std::string();
    // The untrimmed size, so trimming a sheet's frame does not change the node's size.
    setContentSize(frame_ ? frame_->originalSize : Size{});
}

void Sprite::setTexture(TexturePtr texture) {
    setFrame(texture ? Frame::whole(texture) : nullptr);
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (frame_) {
        renderer.drawFrame(*frame_, contentSize(), state.world, Color4(state.color, state.opacity), blend_,
                           flipX_, flipY_);
    }
}

// Sets the fields directly: setFrame would reset the content size and picture name from the frame.
// Both sprites then share one frame.
void Sprite::copySpriteTo(Sprite& other) const {
    copyPropertiesTo(other);
    other.frame_ = frame_;
    other.pictureName_ = pictureName_;
    other.flipX_ = flipX_;
    other.flipY_ = flipY_;
    other.blend_ = blend_;
}

NodePtr Sprite::clone() const {
    // A subclass without its own clone gets null rather than a plain Sprite lacking its extra
    // state.
    if (typeid(*this) != typeid(Sprite)) {
        return nullptr;
    }
    auto copy = std::make_shared<Sprite>();
    copySpriteTo(*copy);
    cloneChildrenTo(*copy);
    return copy;
}

std::string Sprite::describePicture() const {
    return pictureName_;
}

}  // namespace engine

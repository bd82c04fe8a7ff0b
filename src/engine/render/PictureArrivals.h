#pragma once
// Pictures whose pixels come after a frame wanted to show them. Such a picture fades in over a
// fifth of a second of the game's clock once its pixels are there, rather than blinking in, so a
// screen that opens while its pictures decode shows them arriving softly. Pixels that a caller
// waited for (every load finished at once) show at full light, as do all on the software renderer,
// where blending a fade costs more than a frame has.

#include <unordered_map>
#include <unordered_set>

namespace engine {

class Texture;

class PictureArrivals {
  public:
    static PictureArrivals& shared();

    /// A frame wanted to show the picture in view while its pixels were still to come.
    void missed(const Texture& texture);
    /// Its pixels have come.
    void arrived(const Texture& texture);
    /// The picture's opacity now, from the opacity it is drawn at.
    unsigned char shownAlpha(const Texture& texture, unsigned char alpha) const;
    /// Forgets the fades that have ended; the renderer calls it once a frame.
    void dropEnded();
    /// Every picture that is fading shows at full light from now on.
    void settle();
    /// Forgets everything (the renderer is gone).
    void forget();

  private:
    // By address: an entry of a picture that is gone meanwhile is dropped once its fade would have
    // ended, and at worst makes a new picture at that address fade.
    std::unordered_set<const Texture*> missed_;
    std::unordered_map<const Texture*, double> fading_;  ///< the time its pixels came
};

}  // namespace engine

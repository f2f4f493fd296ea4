// Held keys as the game reads them. A key pressed and released before the game
// has read it (a quick tap between two frames) would never be seen held; its
// release is kept back until the game has read the key down once and then
// slept (the end of a frame, or a turn of a waiting loop), as the mouse fold
// does for quick clicks.
#pragma once

namespace teclas {

class Dobra {
  public:
    void desce(int scancode);
    void sobe(int scancode);
    // The game reads a key: held or not. A key read held counts as seen.
    bool le(int scancode);
    // Without marking it seen (the front's own questions).
    bool segura(int scancode) const { return scancode >= 0 && scancode < 128 && held_[scancode]; }
    // The game sleeps: the releases kept back for keys it has seen take effect.
    void dormiu();
    // Every key up at once (the page lost the focus).
    void solta_todas();

  private:
    bool held_[128] = {};
    bool visto_[128] = {};        // read held since it went down
    bool sobe_depois_[128] = {};  // released before it was seen
};

}  // namespace teclas

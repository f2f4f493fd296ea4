// Mouse buttons and wheel as the game reads them: once a frame. A press and a
// release that both arrive between two reads (a touchpad tap, a fast click) are
// seen as a press in one read and the release in the next, and wheel notches
// are handed out one a read, so that neither is ever lost.
#pragma once
#include <cstdint>
#include <deque>

namespace rato {

class Dobra {
public:
    // A button's bit (1 left, 2 right, 4 middle) went down or up.
    void botao(int64_t bit, bool desce);
    // Notches turned (positive away from the player).
    void roda(int64_t notches);
    // What the game sees at this read: the buttons after the next change not yet
    // seen, and the wheel count moved by at most one notch.
    void le(int64_t& botoes, int64_t& roda);

private:
    int64_t agora_ = 0;            // the buttons as the events left them
    std::deque<int64_t> mudancas_;  // states not yet seen by a read
    int64_t visto_ = 0;            // buttons of the last read
    int64_t roda_ = 0, roda_vista_ = 0;
};

}  // namespace rato

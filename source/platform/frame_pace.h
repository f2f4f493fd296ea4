// The beat of a front with a real clock: when the frame loop's pages are shown
// and how long it waits after each flip.
//
// The rules run two frames in each frame target (GJOGO.MSQUADRO, 33 ms): the
// loop's own count alternates a short and a long pause, so left to itself it
// shows pairs of pages a millisecond or two apart. A real front keeps instead
// one frame every half target, evenly, from a deadline that moves by one beat a
// frame: the same frames a second of play, each page on screen as long as the
// next. A frame that comes late is caught up (the deadline stays), at most two
// beats of it; beyond that (a stall, the window dragged) the debt is dropped,
// as the loop's count always did. A page that the next frame will replace at
// once (the loop is behind and the last frames took only a few milliseconds) is
// not shown: nobody would see it. The headless front keeps the loop's own count,
// so that a script gives the same clock, the same pages and the same MIDI log.
#pragma once
#include <cstdint>

namespace ritmo {

// Times in microseconds from any origin.
class Compasso {
public:
    // A flip at `agora`: true when its page should be shown now, false when the
    // next one replaces it within a few milliseconds.
    bool mostra(double agora);
    // Something was shown at `agora` (a flip's page, or one shown outside a flip).
    void mostrou(double agora) { mostrado_ = agora; }
    // The pause after a flip at `agora`, in microseconds; `batida` is a frame's
    // beat, `depressa` fast forward (a pause as short as can be, pages still shown
    // at most once a beat).
    double espera(double agora, double batida, bool depressa);
    // The pause has ended at `agora`: the next frame starts.
    void acordou(double agora) { acordou_ = agora; }

    // The deadline of the next frame's start.
    double proximo() const { return proximo_; }

    // Under this a page is not worth showing when the next follows it at once.
    static constexpr double POUCO = 10000;

private:
    double proximo_ = 0;   // deadline of the next frame's start
    bool comecou_ = false;
    double batida_ = 0;
    bool depressa_ = false;
    double mostrado_ = -1e300;  // the last page shown
    double acordou_ = 0;        // the last frame's start
    double obra_ = 1e300;       // what the last frame took, start to flip (none yet)
    double previsto_ = 0;       // what the next will take, as far as can be told
};

}  // namespace ritmo

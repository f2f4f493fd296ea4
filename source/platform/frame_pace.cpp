#include "platform/frame_pace.h"

#include <algorithm>

namespace ritmo {

bool Compasso::mostra(double agora) {
    const double obra = std::max(0.0, agora - acordou_);
    // What the next frame will take: the lighter of the last two (one slow frame
    // says little about the next).
    previsto_ = std::min(obra, obra_);
    obra_ = obra;
    const double desde = agora - mostrado_;
    if (depressa_) return desde >= batida_ - 1000;  // fast forward: one page a beat
    if (!comecou_ || batida_ <= 0) return true;
    // The next flip: the next frame starts at its deadline, or at once when the
    // loop is behind, and flips after about what the last one took. A page that
    // would stay up only a few milliseconds is passed over, unless the screen has
    // shown nothing for four beats.
    const double proximo_flip = std::max(agora, proximo_ + batida_) + previsto_;
    return proximo_flip - agora >= POUCO || desde >= 4 * batida_;
}

double Compasso::espera(double agora, double batida, bool depressa) {
    batida_ = batida;
    depressa_ = depressa;
    // The beat starts (again) from this flip: the next frame's flip one beat on.
    const double de_novo = agora + std::max(0.0, batida - previsto_);
    if (depressa || !comecou_ || batida <= 0) {
        comecou_ = !depressa && batida > 0;
        proximo_ = depressa ? agora + 1000 : de_novo;
        return proximo_ - agora;
    }
    proximo_ += batida;
    // Too far behind (a stall, the window dragged): the debt is dropped, and the
    // beat starts again from this flip.
    if (proximo_ < agora - 2 * batida) proximo_ = de_novo;
    return std::max(0.0, proximo_ - agora);
}

}  // namespace ritmo

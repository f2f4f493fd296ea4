/*
 * Button states pass through a queue, oldest first and one per read, while the wheel count steps
 * towards its total.
 */
#include "platform/mouse_fold.h"

namespace rato {

void Dobra::botao(int64_t bit, bool desce) {
    const int64_t novo = desce ? (agora_ | bit) : (agora_ & ~bit);
    // A repeated event changes no bit and must not use up a read.
    if (novo == agora_) return;
    agora_ = novo;
    mudancas_.push_back(novo);
}

void Dobra::roda(int64_t notches) { roda_ += notches; }

void Dobra::le(int64_t& botoes, int64_t& roda) {
    if (!mudancas_.empty()) {
        visto_ = mudancas_.front();
        mudancas_.pop_front();
    }
    botoes = visto_;
    if (roda_vista_ < roda_) ++roda_vista_;
    else if (roda_vista_ > roda_) --roda_vista_;
    roda = roda_vista_;
}

}  // namespace rato

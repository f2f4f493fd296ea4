#include "draw/notices.h"

#include <cstdint>
#include <deque>
#include <filesystem>

#include "core/frameloop.h"
#include "draw/boxes.h"
#include "draw/text.h"
#include "platform/arquivo.h"
#include "settings/language.h"
#include "settings/notices.h"

namespace {

std::deque<FALHAJOGADOR> FILA;
double DESDE = -1;  // when the first notice of the queue went up; -1 = not yet shown
int64_t QUADROS = 0;  // the frames it has been shown

// The screenshot named on screen: its file's name, since when, for how many frames.
std::string FOTO;
double FOTODESDE = 0;
int64_t FOTOQUADROS = 0;

void MOSTRAFOTO() {
    std::string nova = TOMAFOTO();
    const double agora = CLOCK();
    if (!nova.empty()) {
        FOTO = std::filesystem::path(nova).filename().string();
        FOTODESDE = agora;
        FOTOQUADROS = 0;
    }
    if (FOTO.empty()) return;
    if (agora - FOTODESDE >= FOTOSEGUNDOS || FOTOQUADROS >= FOTOSEGUNDOS * 60) {
        FOTO.clear();
        return;
    }
    ++FOTOQUADROS;
    // Over a question, whose buttons the mouse may be on: that stays as it was.
    const int64_t simnao = MOUSESIMNAO;
    // One line along the bottom of the page, over the status bar: the mine
    // stays in sight (and out of the next screenshot's way).
    MENSAGEM(4, 0, TEXTOAVISO("shot") + ": " + NOMENOAVISO(FOTO), "", "", 400, 572, 0);
    MOUSESIMNAO = simnao;
}

}  // namespace

std::string NOMENOAVISO(const std::string& caminho) {
    std::string nome;
    if (!UTF8PARALATIN1(caminho, nome)) nome = caminho;
    while (nome.size() > 4 && LARGTEXTO(nome, 0) > 640) nome.replace(0, 4, "...");
    return nome;
}

void MOSTRAFALHAS() {
    MOSTRAFOTO();
    for (FALHAJOGADOR& f : TOMAFALHAS()) FILA.push_back(std::move(f));
    if (FILA.empty()) return;
    const double agora = CLOCK();
    if (DESDE < 0) DESDE = agora;
    // Its seconds, or as many frames at 60 a second where the clock stands
    // still between frames (a screen that never waits, the headless game).
    if (agora - DESDE >= AVISOSEGUNDOS || QUADROS >= AVISOSEGUNDOS * 60) {
        FILA.pop_front();
        DESDE = FILA.empty() ? -1 : agora;
        QUADROS = 0;
        if (FILA.empty()) return;
    }
    ++QUADROS;
    const FALHAJOGADOR& f = FILA.front();
    MENSAGEM(4, 8, TEXTOAVISO(f.tipo), NOMENOAVISO(f.arquivo), TEXTOAVISO(f.motivo), 400, 300, 0);
}

std::string FOTONATELA() { return FOTO; }

std::string FALHANATELA() {
    if (FILA.empty() || DESDE < 0) return "";
    return FILA.front().tipo + " " + FILA.front().arquivo + ": " + FILA.front().motivo;
}

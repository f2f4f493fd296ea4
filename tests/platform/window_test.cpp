// The page's place in windows of every shape, and the mouse mapped back onto it.
#include <gtest/gtest.h>

#include <string>

#include "platform/window_layout.h"

namespace {

using janela::Disposicao;
using janela::Escala;
using janela::Retangulo;

std::string texto(const Retangulo& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
           std::to_string(r.h);
}

TEST(WindowLayout, EachModePlacesThePageInOutputsOfEveryShape) {
    const struct {
        int out_w, out_h;
        Escala modo;
        Retangulo destino;
        int multiplo;
        bool linear;
    } casos[] = {
        // The page's own size: the same in every mode, only Smooth filters.
        {800, 600, Escala::Sharp, {0, 0, 800, 600}, 1, false},
        {800, 600, Escala::Integer, {0, 0, 800, 600}, 1, false},
        {800, 600, Escala::Smooth, {0, 0, 800, 600}, 1, true},
        // An exact double.
        {1600, 1200, Escala::Sharp, {0, 0, 1600, 1200}, 2, false},
        {1600, 1200, Escala::Integer, {0, 0, 1600, 1200}, 2, false},
        {1600, 1200, Escala::Smooth, {0, 0, 1600, 1200}, 1, true},
        // Full HD: bars left and right, 1x is all that fits whole; Sharp blows the
        // page up to 2x and shrinks that to fit.
        {1920, 1080, Escala::Sharp, {240, 0, 1440, 1080}, 2, true},
        {1920, 1080, Escala::Integer, {560, 240, 800, 600}, 1, false},
        {1920, 1080, Escala::Smooth, {240, 0, 1440, 1080}, 1, true},
        // 1440p, and the same output from a 1280 x 720 window on a HiDPI screen.
        {2560, 1440, Escala::Sharp, {320, 0, 1920, 1440}, 3, true},
        {2560, 1440, Escala::Integer, {480, 120, 1600, 1200}, 2, false},
        {2560, 1440, Escala::Smooth, {320, 0, 1920, 1440}, 1, true},
        {3840, 2160, Escala::Sharp, {480, 0, 2880, 2160}, 4, true},
        {3840, 2160, Escala::Integer, {720, 180, 2400, 1800}, 3, false},
        // Tall: bars above and below; Sharp lands on 1x exactly, so nothing is filtered.
        {800, 1200, Escala::Sharp, {0, 300, 800, 600}, 1, false},
        {800, 1200, Escala::Integer, {0, 300, 800, 600}, 1, false},
        {800, 1200, Escala::Smooth, {0, 300, 800, 600}, 1, true},
        // Bars, yet a whole multiple fills the 4:3 rectangle: Sharp stays unfiltered.
        {1700, 1200, Escala::Sharp, {50, 0, 1600, 1200}, 2, false},
        // Smaller than the page: Sharp and Smooth shrink it; Integer keeps 1x, centred and clipped.
        {400, 300, Escala::Sharp, {0, 0, 400, 300}, 1, true},
        {400, 300, Escala::Integer, {-200, -150, 800, 600}, 1, false},
        {400, 300, Escala::Smooth, {0, 0, 400, 300}, 1, true},
        // The odd pixel of a bar or an overhang goes right / down: x = floor((out - w) / 2).
        {401, 301, Escala::Integer, {-200, -150, 800, 600}, 1, false},
        {1366, 768, Escala::Integer, {283, 84, 800, 600}, 1, false},
        {1366, 768, Escala::Sharp, {171, 0, 1024, 768}, 2, true},
        // The limiting side fills the output; the other is rounded to the nearest
        // pixel, a half up: 750.75 -> 751, 751.5 -> 752, 1334.67 -> 1335, 1333.33 -> 1333.
        {1001, 1000, Escala::Smooth, {0, 124, 1001, 751}, 1, true},
        {1002, 1000, Escala::Smooth, {0, 124, 1002, 752}, 1, true},
        {2000, 1001, Escala::Sharp, {332, 0, 1335, 1001}, 2, true},
        {2000, 1000, Escala::Sharp, {333, 0, 1333, 1000}, 2, true},
        // No output at all (a minimised window) gives an empty rectangle, not a crash.
        {0, 0, Escala::Smooth, {0, 0, 0, 0}, 1, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.out_w) + "x" + std::to_string(c.out_h) + " " +
                     janela::nome_escala(c.modo));
        const Disposicao d = janela::dispoe(c.out_w, c.out_h, c.modo);
        EXPECT_EQ(texto(d.destino), texto(c.destino));
        EXPECT_EQ(d.multiplo, c.multiplo);
        EXPECT_EQ(d.linear, c.linear);
    }
}

TEST(WindowLayout, TheMouseLandsOnThePagePixelUnderIt) {
    const struct {
        const char* nome;
        int win_w, win_h, out_w, out_h;
        Escala modo;
        int mx, my, px, py;
    } casos[] = {
        {"1x corner", 800, 600, 800, 600, Escala::Sharp, 0, 0, 0, 0},
        {"1x far corner", 800, 600, 800, 600, Escala::Sharp, 799, 599, 799, 599},
        {"outside the window", 800, 600, 800, 600, Escala::Sharp, -5, 700, 0, 599},
        // Full HD, Sharp: the page at 240,0 1440x1080.
        {"left bar", 1920, 1080, 1920, 1080, Escala::Sharp, 0, 540, 0, 300},
        {"just left of the page", 1920, 1080, 1920, 1080, Escala::Sharp, 239, 0, 0, 0},
        {"first page column", 1920, 1080, 1920, 1080, Escala::Sharp, 240, 1079, 0, 599},
        {"middle", 1920, 1080, 1920, 1080, Escala::Sharp, 960, 540, 400, 300},
        {"last page column rounds down", 1920, 1080, 1920, 1080, Escala::Sharp, 1679, 0, 799, 0},
        {"right bar", 1920, 1080, 1920, 1080, Escala::Sharp, 1680, 0, 799, 0},
        {"far right bar", 1920, 1080, 1920, 1080, Escala::Sharp, 1919, 0, 799, 0},
        // Integer 1x in Full HD: bars on all four sides.
        {"top bar", 1920, 1080, 1920, 1080, Escala::Integer, 600, 100, 40, 0},
        {"bottom bar", 1920, 1080, 1920, 1080, Escala::Integer, 600, 1000, 40, 599},
        // HiDPI: a 1280x720 window drawing 2560x1440 pixels.
        {"HiDPI left bar", 1280, 720, 2560, 1440, Escala::Sharp, 159, 719, 0, 599},
        {"HiDPI page corner", 1280, 720, 2560, 1440, Escala::Sharp, 160, 0, 0, 0},
        {"HiDPI middle", 1280, 720, 2560, 1440, Escala::Sharp, 640, 360, 400, 300},
        {"HiDPI last column", 1280, 720, 2560, 1440, Escala::Sharp, 1119, 0, 799, 0},
        {"HiDPI right bar", 1280, 720, 2560, 1440, Escala::Sharp, 1120, 0, 799, 0},
        {"HiDPI integer 2x corner", 1280, 720, 2560, 1440, Escala::Integer, 240, 60, 0, 0},
        {"HiDPI integer 2x next pixel", 1280, 720, 2560, 1440, Escala::Integer, 241, 61, 1, 1},
        {"HiDPI integer 2x far corner", 1280, 720, 2560, 1440, Escala::Integer, 639, 359, 399, 299},
        {"HiDPI 1.5x", 1000, 750, 1500, 1125, Escala::Sharp, 999, 375, 799, 300},
        // Smaller than the page.
        {"tiny smooth", 400, 300, 400, 300, Escala::Smooth, 1, 1, 2, 2},
        {"tiny smooth far corner", 400, 300, 400, 300, Escala::Smooth, 399, 299, 798, 598},
        {"tiny integer shows the middle", 400, 300, 400, 300, Escala::Integer, 0, 0, 200, 150},
        {"tiny integer far corner", 400, 300, 400, 300, Escala::Integer, 399, 299, 599, 449},
        {"no output yet", 0, 0, 0, 0, Escala::Sharp, 10, 10, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const Disposicao d = janela::dispoe(c.out_w, c.out_h, c.modo);
        int px = -1, py = -1;
        janela::mouse_na_pagina(c.mx, c.my, c.win_w, c.win_h, c.out_w, c.out_h, d, px, py);
        EXPECT_EQ(px, c.px);
        EXPECT_EQ(py, c.py);
    }
}

TEST(WindowLayout, TheFirstWindowIsTheLargestHalfStepThatFits) {
    const struct {
        int area_w, area_h, w, h;
    } casos[] = {
        {1920, 1080, 1200, 900}, {2560, 1440, 1600, 1200}, {3840, 2160, 2800, 2100}, {1366, 768, 800, 600},
        {1680, 1050, 1200, 900}, {1280, 1024, 1200, 900},  {1200, 900, 1200, 900},   {1199, 900, 800, 600},
        {1200, 899, 800, 600},   {800, 600, 800, 600},     {640, 480, 800, 600},     {0, 0, 800, 600},
    };
    for (const auto& c : casos) {
        const janela::Retangulo r = janela::janela_inicial(c.area_w, c.area_h);
        EXPECT_EQ(r.w, c.w) << c.area_w << "x" << c.area_h;
        EXPECT_EQ(r.h, c.h) << c.area_w << "x" << c.area_h;
    }
}

TEST(WindowLayout, TheLargestWholeMultipleThatFits) {
    const struct {
        int w, h, k;
    } casos[] = {
        {2560, 1440, 2}, {1920, 1080, 1}, {3840, 2160, 3}, {1600, 1200, 2}, {1599, 1200, 1},
        {1600, 1199, 1}, {800, 600, 1},   {640, 480, 1},   {0, 0, 1},       {7680, 4320, 7},
    };
    for (const auto& c : casos) EXPECT_EQ(janela::multiplo_inteiro(c.w, c.h), c.k) << c.w << "x" << c.h;
}

TEST(WindowLayout, ScaleNamesReadBackAndRejectOthers) {
    for (Escala e : {Escala::Sharp, Escala::Integer, Escala::Smooth}) {
        Escala lida = e == Escala::Sharp ? Escala::Smooth : Escala::Sharp;
        EXPECT_TRUE(janela::le_escala(janela::nome_escala(e), lida));
        EXPECT_EQ(lida, e);
    }
    Escala e = Escala::Integer;
    EXPECT_TRUE(janela::le_escala("SMOOTH", e));
    EXPECT_EQ(e, Escala::Smooth);
    for (const char* ruim :
         std::initializer_list<const char*>{"", "huge", "sharpest", "smoot", "integer ", nullptr}) {
        e = Escala::Integer;
        EXPECT_FALSE(janela::le_escala(ruim, e)) << (ruim ? ruim : "null");
        EXPECT_EQ(e, Escala::Integer);
    }
}

}  // namespace

/*
 * Builds one text from the game's global state, in a fixed order: the game, mine and player
 * records, the loose globals, the small tables and last the map layers. Saida collects the text in
 * a string stream; its call operator writes a single value as one line, while records with several
 * fields and the layers go straight into the same stream. The code here assigns to no global, so
 * the text shows the state at the moment of the call. Empty language names and texts get no line,
 * so two dumps may differ in their number of lines.
 */
#include "fronts/dump.h"

#include <sstream>

#include "core/editorstate.h"
#include "core/menustate.h"
#include "scores/state.h"
#include "settings/language.h"
#include "core/frameloop.h"
#include "core/screen.h"
#include "core/world.h"
#include "draw/notices.h"
#include "draw/boxes.h"
#include "draw/scene.h"
#include "mines/custom.h"
#include "mines/pack.h"
#include "play/rewind.h"
#include "play/tape.h"
#include "sound/sound.h"

namespace {

// The overloads decide the format by the value's type: strings and doubles have their own, and the
// rest falls to the template, which needs a type that unary plus accepts.
struct Saida {
    std::ostringstream o;
    template <class T>
    void operator()(const std::string& nome, const T& v) {
        // The plus promotes small integers to int. Without it a uint8_t of 65 would come out as
        // the letter A instead of 65.
        o << nome << '=' << +v << '\n';
    }
    // Strings are written raw, with no quotes or escapes, so a value stays on one line only while
    // it holds no line break.
    void operator()(const std::string& nome, const std::string& v) { o << nome << '=' << v << '\n'; }
    void operator()(const std::string& nome, double v) {
        // Seventeen significant digits let a double be read back exactly: 0.1 is written as
        // 0.10000000000000001. The precision stays set on the stream afterwards.
        o.precision(17);
        o << nome << '=' << v << '\n';
    }
};

// Writes one line per map row, keyed by y, with both map limits included. A row starting 0, 5, 0
// at y 3 begins OBJETO(3)=0,5,0. The first value stands for MAPXMIN, not necessarily for column 0.
template <class F>
void camada(Saida& s, const char* nome, F valor) {
    for (int y = MAPYMIN; y <= MAPYMAX; ++y) {
        s.o << nome << '(' << y << ")=";
        for (int x = MAPXMIN; x <= MAPXMAX; ++x) s.o << (x > MAPXMIN ? "," : "") << +valor(x, y);
        s.o << '\n';
    }
}

}  // namespace

std::string DUMPESTADO() {
    Saida s;
    const TJOGO& j = GJOGO;
    s("GJOGO.STATUS", j.STATUS);
    s("GJOGO.STATUSINICIO", j.STATUSINICIO);
    s("GJOGO.STATUSANTERIOR", j.STATUSANTERIOR);
    s("GJOGO.EDMODO", j.EDMODO);
    s("GJOGO.ULTEXPLOSAO", j.ULTEXPLOSAO);
    s("GJOGO.QUADROSCELULA", j.QUADROSCELULA);
    s("GJOGO.PIXELSQUADRO", j.PIXELSQUADRO);
    s("GJOGO.FASE", j.FASE);
    s("GJOGO.MSQUADRO", j.MSQUADRO);
    s("GJOGO.SAIR", j.SAIR);
    s("GJOGO.CICLO", j.CICLO);
    s("GJOGO.APARENCIA", j.APARENCIA);
    s("GJOGO.QUANTMINAS", j.QUANTMINAS);
    s("GJOGO.VIDASINICIAIS", j.VIDASINICIAIS);
    s("GJOGO.VOLUME", j.VOLUME);
    s("GJOGO.MAIORMINA", j.MAIORMINA);

    const TMINA& m = GMINA;
    s("GMINA.NUMERO", m.NUMERO);
    s("GMINA.PERSONALIZADA", m.PERSONALIZADA);
    s("GMINA.LARGURA", m.LARGURA);
    s("GMINA.ALTURA", m.ALTURA);
    s("GMINA.TESOUROS", m.TESOUROS);
    s("GMINA.XINICIAL", m.XINICIAL);
    s("GMINA.YINICIAL", m.YINICIAL);
    s("GMINA.ESCURA", m.ESCURA);
    s("GMINA.TEMPOLIMITE", m.TEMPOLIMITE);
    s("GMINA.ALTERADA", m.ALTERADA);

    const TBONECO& b = GBONECO;
    s("GBONECO.MINA", b.MINA);
    s("GBONECO.VIDAS", b.VIDAS);
    s("GBONECO.PONTOS", b.PONTOS);
    s("GBONECO.MORTE", b.MORTE);
    s("GBONECO.DIRECAO", b.DIRECAO);
    s("GBONECO.MOVIMENTO", b.MOVIMENTO);
    s("GBONECO.EMPURRANDO", b.EMPURRANDO);
    s("GBONECO.PASSO", b.PASSO);
    s("GBONECO.IMAGEM", b.IMAGEM);
    s("GBONECO.XPIXEL", b.XPIXEL);
    s("GBONECO.YPIXEL", b.YPIXEL);
    s("GBONECO.X", b.X);
    s("GBONECO.Y", b.Y);
    s("GBONECO.AR", b.AR);
    s("GBONECO.MERGULHO", b.MERGULHO);
    s("GBONECO.BLOCOS", b.BLOCOS);
    s("GBONECO.OXIGENIO", b.OXIGENIO);
    s("GBONECO.PICARETAS", b.PICARETAS);
    s("GBONECO.BROCAS", b.BROCAS);
    s("GBONECO.DINAMITES", b.DINAMITES);
    s("GBONECO.DINAMITESFORTES", b.DINAMITESFORTES);
    s("GBONECO.PICARETANDO", b.PICARETANDO);
    s("GBONECO.BROCANDO", b.BROCANDO);
    s("GBONECO.LADOFERRAMENTA", b.LADOFERRAMENTA);
    s("GBONECO.BROCAVIROU", b.BROCAVIROU);
    s("GBONECO.TEMPO", b.TEMPO);
    s("GBONECO.NOME", b.NOME);

    s("INICIADO", INICIADO);
    s("GTIMESTART", GTIMESTART);
    s("GBONUS", GBONUS);
    s("MAPX", MAPX);
    s("MAPY", MAPY);
    s("OPCAO1", OPCAO1);
    s("XM", XM);
    s("GRED", GRED);
    s("GGREEN", GGREEN);
    s("GBLUE", GBLUE);
    s("GGRAD", GGRAD);
    s("PROXMSG", PROXMSG);
    s("GKEY", GKEY);
    s("GKEYBEFORE", GKEYBEFORE);
    s("GLMKEY", GLMKEY);
    s("GMX", GMX);
    s("GMY", GMY);
    s("GMB", GMB);
    s("GMBDOWN", GMBDOWN);
    s("GMBUP", GMBUP);
    s("GMMOVE", GMMOVE);
    s("MOUSEWDIR", MOUSEWDIR);
    s("MOUSESIMNAO", MOUSESIMNAO);
    s("GPEDIUFECHAR", GPEDIUFECHAR ? 1 : 0);
    s("ATIMER", ATIMER);
    s("NTIMER", NTIMER);
    s("PAGINATRABALHO", PAGINATRABALHO);
    s("PAGINAVISIVEL", PAGINAVISIVEL);
    s("SCRATIVA", SCRATIVA);
    s("POSITDEMO", POSITDEMO);
    s("DEMOW1", DEMOW1);
    s("DEMOW2", DEMOW2);
    s("MENSDEMO", MENSDEMO);
    s("TEMPMENS", TEMPMENS);
    s("DEMOCICLO", DEMOCICLO);
    s("GDEMOTIMER", GDEMOTIMER);
    s("EDSHOW", EDSHOW);
    s("EDMON", EDMON);
    s("EDGRID", EDGRID);
    s("POSMOUSE", POSMOUSE);
    s("PRIMEIROITEM", PRIMEIROITEM);
    s("ITEMSEL", ITEMSEL);
    s("EDX1", EDX1);
    s("EDY1", EDY1);
    s("EDX2", EDX2);
    s("EDY2", EDY2);
    s("EDXX1", EDXX1);
    s("EDYY1", EDYY1);
    s("EDXX2", EDXX2);
    s("EDYY2", EDYY2);
    s("EDMOVENDOUNDO", EDMOVENDOUNDO);
    // Equal MATRIZATUAL and MATRIZREDOLIMITE mean there is nothing to redo. From 0, 0, 0 a single
    // GRAVAUNDO gives 1, 0, 1 in the order written here. The snapshots themselves are not dumped.
    s("MATRIZATUAL", MATRIZATUAL);
    s("MATRIZUNDOLIMITE", MATRIZUNDOLIMITE);
    s("MATRIZREDOLIMITE", MATRIZREDOLIMITE);
    s("GCURRLANGNAME", GCURRLANGNAME);
    s("GCURRLANGINDEX", GCURRLANGINDEX);
    s("GLANGCOUNT", GLANGCOUNT);
    // An unused slot is skipped but the index is kept, so a missing number means an empty name.
    for (int i = 0; i < MAXIDIOMAS; ++i)
        if (!GLANGNAME[i].empty()) s.o << "GLANGNAME(" << i << ")=" << GLANGNAME[i] << '\n';
    s("OPCAOMENU", OPCAOMENU);
    s("GAVISOMENU", GAVISOMENU);
    s("GFALHAMINA", GFALHAMINA);
    s("FALHANATELA", FALHANATELA());
    s("FOTONATELA", FOTONATELA());
    s("QUANTPERS", QUANTPERS);
    // The list stops after 1000 entries while QUANTPERS above still gives the full count: with
    // 1200 mines, entries 0 to 999 are written.
    for (int64_t i = 0; i < QUANTPERS && i < 1000; ++i) s.o << "MINAPERS(" << i << ")=" << MINAPERS[i] << '\n';
    s("GFITA", GFITA);
    s("GFITAACABOU", GFITAACABOU ? 1 : 0);
    s("GJOGOASSISTIDO", GJOGOASSISTIDO ? 1 : 0);
    s("ULTNOTAGAMEOVER", ULTNOTAGAMEOVER);
    s("QTDNOTASVENCEU", QTDNOTASVENCEU);
    s("TIMERNOTAVENCEU", TIMERNOTAVENCEU);
    const TVISTA& v = GVISTA;
    // The eight numbers carry no names, so a reader depends on their order. They bypass Saida's
    // promotion: a field narrowed to uint8_t would print as a character.
    s.o << "GVISTA=" << v.CX << ',' << v.CY << ',' << v.OX << ',' << v.OY << ',' << v.C0 << ',' << v.C1 << ','
        << v.R0 << ',' << v.R1 << '\n';
    s("GTOP10LUGAR", GTOP10LUGAR);
    s("GTOP10PASSO", GTOP10PASSO);

    // Every slot is written, idle or not, so the line count here is constant.
    for (int i = 0; i < 11; ++i) {
        const TEXPLOSAO& e = EXPLOSAO[i];
        s.o << "EXPLOSAO(" << i << ")=" << e.X << ',' << e.Y << ',' << e.FORCA << ',' << e.QUADRO << '\n';
    }
    for (int i = 0; i < 10; ++i) {
        const TMESSAGE& g = GMESSAGE[i];
        s.o << "GMESSAGE(" << i << ")=" << g.DURACAO << ',' << g.PONTOS << ',' << g.X << ',' << g.Y << '\n';
    }
    for (int i = 0; i < 160; ++i)
        if (!GTEXT[i].empty()) s.o << "GTEXT(" << i << ")=" << GTEXT[i] << '\n';
    // The name is not escaped; the points are what follows the last comma.
    for (int i = 0; i < 11; ++i)
        s.o << "GBESTSCORE(" << i << ")=" << GBESTSCORE[i].NOME << ',' << GBESTSCORE[i].PONTOS << '\n';

    // Each layer is a full block of rows, and the lambda picks the one field it shows.
    camada(s, "OBJETO", [](int x, int y) { return GOBJECT(x, y).OBJETO; });
    camada(s, "FUNDO", [](int x, int y) { return FUNDO(x, y); });
    camada(s, "FRENTE", [](int x, int y) { return FRENTE(x, y); });
    camada(s, "CAINDO", [](int x, int y) { return GOBJECT(x, y).CAINDO; });
    camada(s, "EMBALO", [](int x, int y) { return GOBJECT(x, y).EMBALO; });
    camada(s, "EMPURRAO", [](int x, int y) { return GOBJECT(x, y).EMPURRAO; });
    camada(s, "CONTADOR", [](int x, int y) { return GOBJECT(x, y).CONTADOR; });
    return s.o.str();
}

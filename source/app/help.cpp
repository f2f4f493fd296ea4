// The help box over every screen, the keys-and-buttons screen and the editor's
// tool names (see help.h).
#include "app/help.h"

#include <algorithm>
#include <vector>

#include "core/editorstate.h"
#include "core/frameloop.h"
#include "core/menustate.h"
#include "core/screen.h"
#include "core/world.h"
#include "draw/boxes.h"
#include "draw/text.h"
#include "editor/editor.h"
#include "platform/keymap.h"
#include "platform/platform.h"
#include "platform/scancodes.h"
#include "settings/notices.h"

namespace {

using Linha = LINHAAJUDA;

// A controller input as the screens name it.
std::string BOTAO(const std::string& nome) {
    // Pairs the key map's controller names with the labels shown to the player. Several labels are
    // wider than one letter, and the keys screen draws them from x = 640 on.
    static const struct {
        const char* nome;
        const char* mostra;
    } nomes[] = {
        {"a", "A"},           {"b", "B"},          {"x", "X"},           {"y", "Y"},
        {"back", "Back"},     {"guide", "Guide"},  {"start", "Start"},   {"leftstick", "L3"},
        {"rightstick", "R3"}, {"leftshoulder", "LB"}, {"rightshoulder", "RB"}, {"dpup", "D-pad up"},
        {"dpdown", "D-pad down"}, {"dpleft", "D-pad left"}, {"dpright", "D-pad right"},
        {"lefttrigger", "LT"}, {"righttrigger", "RT"},
    };
    for (const auto& n : nomes)
        if (nome == n.nome) return n.mostra;
    // A name outside the table is shown as it is. This also covers an action without a button,
    // whose empty name stays empty.
    return nome;
}

// An action's key and button now, "Z / X"; "" for an action this game lacks.
std::string TECLA(const char* acao) {
    // The action is looked up by name at each call, so the result follows a mapping changed a
    // moment ago. The separator is added only when a key stands before the button: key Z with
    // button x gives "Z / X", the button alone gives "X".
    const int a = mapa::acao(acao);
    if (a < 0) return "";
    std::string t = mapa::tecla(a);
    const std::string b = mapa::botao(a);
    if (!b.empty()) t += (t.empty() ? "" : " / ") + BOTAO(b);
    return t;
}

// The keys screen's name of each action (English; the notices translate it).
const char* ROTULO(const char* acao) {
    static const struct {
        const char* acao;
        const char* rotulo;
    } rotulos[] = {
        {"up", "Up: walk, climb, dig"},       {"down", "Down: walk, climb, dig"},
        {"left", "Left: walk, dig"},          {"right", "Right: walk, dig"},
        {"choose", "Choose (menus, dialogs)"}, {"back", "Back, give up a life"},
        {"block", "Drop a block"},            {"pickaxe", "Pickaxe"},
        {"drill", "Drill"},                   {"small_charge", "Small charge"},
        {"large_charge", "Large charge"},     {"map", "Map of the mine"},
        {"pause", "Pause"},                   {"quit", "Quit the game"},
        {"fast_forward", "Fast forward (held)"}, {"help", "Help"},
        {"keys", "Keys and buttons (main menu)"}, {"rewind", "Rewind (held)"},
    };
    // One side is made a std::string so that the characters are compared; two char pointers would
    // compare as addresses.
    for (const auto& r : rotulos)
        if (std::string(acao) == r.acao) return r.rotulo;
    // An action without a label here still gets a row on the keys screen, under its internal name.
    return acao;
}

// Texts that carry marks such as {back} or {choose} have to pass through here before they are
// drawn; ACAO does this for its lines, and TELATECLAS for its foot line.
std::string COMTECLAS(const std::string& t) { return mapa::com_teclas(t); }

// The four walking keys in one line.
std::string SETAS() {
    // An action the key map lacks is skipped. The D-pad is added as fixed text and doesn't follow
    // the mapping.
    std::string t;
    for (const char* a : {"up", "down", "left", "right"}) {
        const int i = mapa::acao(a);
        if (i >= 0) t += (t.empty() ? "" : " ") + mapa::tecla(i);
    }
    return t + " / D-pad";
}

// Adds a line only when the action has a key or a button at this moment, so an unmapped action
// drops out of the help. `chave` picks the text in the notices and `ingles` is the English text
// handed along with it.
void ACAO(std::vector<Linha>& v, const char* acao, const char* chave, const char* ingles) {
    const std::string t = TECLA(acao);
    if (!t.empty()) v.push_back({t, COMTECLAS(TEXTONOSSO(chave, ingles))});
}

// LINHASAJUDA ends every list with these lines. F11 and F12 are written out because they aren't
// looked up in the key map, while the help key is.
void COMUNS(std::vector<Linha>& v) {
    ACAO(v, "help", "help.help", "this help ({help}, {back} or a click closes it)");
    v.push_back({"F11", TEXTONOSSO("help.fullscreen", "fullscreen or window")});
    v.push_back({"F12", TEXTONOSSO("help.screenshot", "screenshot")});
}


}  // namespace

// What works where the game waits now.
std::vector<Linha> LINHASAJUDA(std::string& titulo) {
    std::vector<Linha> v;
    const int64_t st = GJOGO.STATUS;
    const std::string escolhe = TECLA("choose"), volta = TECLA("back");
    // What lies over the screen is asked before the screen itself: a yes-or-no question during
    // play must list the question's keys, not the play keys. Each case here completes its list and
    // returns; any other context falls to the default and goes on to the status below.
    switch (GAJUDACONTEXTO) {
        case AJUDASIMNAO:
            titulo = TEXTONOSSO("help.title.question", "A question");
            v.push_back({SETAS(), TEXTONOSSO("help.yesno", "choose yes or no")});
            v.push_back({escolhe + ", Space", TEXTONOSSO("help.answer", "answer")});
            v.push_back({volta, TEXTONOSSO("help.noanswer", "no answer")});
            v.push_back({TEXTONOSSO("help.mouse", "Mouse"), TEXTONOSSO("help.click.answer", "click an answer")});
            COMUNS(v);
            return v;
        case AJUDANUMERO:
            titulo = TEXTONOSSO("help.title.number", "A number");
            v.push_back({"0 ... 9", TEXTONOSSO("help.digits", "type the number")});
            v.push_back({"Backspace, Delete", TEXTONOSSO("help.rubout", "take the last digit away")});
            v.push_back({escolhe, TEXTONOSSO("help.accept", "accept")});
            v.push_back({volta, TEXTONOSSO("help.cancel", "cancel")});
            COMUNS(v);
            return v;
        case AJUDAAVISO:
            titulo = TEXTONOSSO("help.title.message", "A message");
            v.push_back({TEXTONOSSO("help.anykey", "Any key"), TEXTONOSSO("help.goon", "go on")});
            COMUNS(v);
            return v;
        case AJUDANOME:
            titulo = TEXTONOSSO("help.title.name", "Your name for the top-10");
            v.push_back({TEXTONOSSO("help.letters", "Letters"), TEXTONOSSO("help.name.type", "type your name")});
            v.push_back({"Backspace, Delete", TEXTONOSSO("help.name.rubout", "take the last letter away")});
            v.push_back({"Return", TEXTONOSSO("help.accept", "accept")});
            COMUNS(v);
            return v;
        case AJUDATECLAS:
            titulo = TEXTONOSSO("help.title.keys", "Keys and buttons");
            v.push_back({SETAS(), TEXTONOSSO("help.keys.choose", "choose an action")});
            v.push_back({escolhe, TEXTONOSSO("help.keys.assign", "then press its new key or button")});
            v.push_back({volta, TEXTONOSSO("help.keys.cancel", "cancel, leave the screen")});
            COMUNS(v);
            return v;
        default: break;
    }
    // These cases only break, since the common lines are added once after the switch.
    switch (st) {
        case STATUSMENU:
            titulo = TEXTONOSSO("help.title.menu", "Main menu");
            v.push_back({SETAS(), TEXTONOSSO("help.menu.move", "choose an entry")});
            v.push_back({escolhe + ", Space", TEXTONOSSO("help.menu.choose", "open it")});
            v.push_back({volta, TEXTONOSSO("help.menu.quit", "quit the game")});
            ACAO(v, "keys", "help.menu.keys", "keys and buttons");
            v.push_back({"F3", TEXTONOSSO("help.menu.journal", "the mines journal")});
            v.push_back({TEXTONOSSO("help.mouse", "Mouse"), TEXTONOSSO("help.menu.click", "click an entry")});
            break;
        case STATUSESCOLHA:
            // The volume bar and the mine list share one status, and the menu option tells them
            // apart. The break inside this block leaves the switch, so none of the mine list's
            // lines follow.
            if (OPCAOMENU == 4) {
                titulo = TEXTONOSSO("help.title.volume", "Volume");
                v.push_back({SETAS(), TEXTONOSSO("help.volume.change", "softer or louder (also the wheel)")});
                v.push_back({escolhe + ", " + volta, TEXTONOSSO("help.back.menu", "back to the main menu")});
                v.push_back({TEXTONOSSO("help.mouse", "Mouse"), TEXTONOSSO("help.volume.click", "click the bar")});
                break;
            }
            titulo = TEXTONOSSO("help.title.choose", "Choose a mine");
            v.push_back({SETAS(), TEXTONOSSO("help.choose.move", "choose a mine")});
            v.push_back({escolhe + ", Space", TEXTONOSSO("help.choose.play", "play it (in the editor: edit it)")});
            v.push_back({"PageUp PageDown", TEXTONOSSO("help.choose.page", "another page of mines (also the wheel)")});
            // Tab is listed only when the list was opened from option 7, where a mine is chosen
            // for the editor.
            if (OPCAOMENU == 7) v.push_back({"Tab", TEXTONOSSO("help.choose.new", "a new mine in the editor")});
            v.push_back({volta, TEXTONOSSO("help.back.menu", "back to the main menu")});
            v.push_back({TEXTONOSSO("help.mouse", "Mouse"), TEXTONOSSO("help.choose.click", "click a mine")});
            break;
        case STATUSJOGO:
        case STATUSTESTE:
        case STATUSDEMO:
            titulo = TEXTONOSSO("help.title.play", "Play");
            // One of these two lines at most is shown, and the life not yet started goes first. A
            // demo is kept out of both, because there any key ends it, as the next line says.
            if (st != STATUSDEMO && INICIADO == 0)
                v.push_back({TEXTONOSSO("help.anykey", "Any key"), TEXTONOSSO("help.play.start", "start the life now")});
            else if (st != STATUSDEMO && GBONECO.MORTE >= 2)
                v.push_back({TEXTONOSSO("help.anykey", "Any key"), TEXTONOSSO("help.play.again", "go on after the miner's death")});
            if (st == STATUSDEMO)
                v.push_back({TEXTONOSSO("help.anykey", "Any key"), TEXTONOSSO("help.demo.end", "end the demo")});
            v.push_back({SETAS(), TEXTONOSSO("help.play.walk", "walk, climb, dig, push loose objects")});
            ACAO(v, "block", "help.play.block", "drop a block where you stand");
            ACAO(v, "pickaxe", "help.play.pickaxe", "pickaxe: break the rock below");
            ACAO(v, "drill", "help.play.drill", "drill: break the rock beside you");
            ACAO(v, "small_charge", "help.play.small", "light a small charge");
            ACAO(v, "large_charge", "help.play.large", "light a large charge");
            ACAO(v, "map", "help.play.map", "map of the whole mine");
            ACAO(v, "pause", "help.play.pause", "pause");
            ACAO(v, "fast_forward", "help.play.fast", "fast forward (held)");
            ACAO(v, "rewind", "help.play.rewind", "rewind (held)");
            // The back action has two meanings: in a test play it ends the test, otherwise it
            // gives up the life. The text has to follow the status although the key is the same.
            if (st == STATUSTESTE) ACAO(v, "back", "help.test.back", "end the test play (asks first)");
            else ACAO(v, "back", "help.play.back", "give up this life");
            ACAO(v, "quit", "help.play.quit", "quit the game (asks first)");
            break;
        case STATUSMAPA:
            titulo = TEXTONOSSO("help.title.map", "Map of the mine");
            v.push_back({SETAS(), TEXTONOSSO("help.map.look", "look around the mine")});
            v.push_back({TEXTONOSSO("help.otherkey", "Another key"), TEXTONOSSO("help.map.back", "back to play")});
            break;
        case STATUSPAUSA:
            titulo = TEXTONOSSO("help.title.pause", "Pause");
            v.push_back({TEXTONOSSO("help.anykey", "Any key"), TEXTONOSSO("help.pause.back", "back to play")});
            break;
        case STATUSIDIOMA:
            titulo = TEXTONOSSO("help.title.language", "Language");
            v.push_back({SETAS(), TEXTONOSSO("help.language.move", "choose a language")});
            v.push_back({escolhe + ", Space", TEXTONOSSO("help.language.choose", "use it")});
            v.push_back({volta, TEXTONOSSO("help.back.menu", "back to the main menu")});
            break;
        case STATUSEDITOR:
            titulo = TEXTONOSSO("help.title.editor", "Mine editor");
            // Tools get an empty key text, which is the sign DESENHAAJUDA uses to put them in two
            // columns. Numbers 2 to 18 without 7 give 16 such lines, and they go first so that
            // they stand above the editor's keys.
            for (int64_t z = 2; z <= 18; ++z)
                if (z != 7) v.push_back({"", NOMEFERRAMENTA(z)});
            v.push_back({TEXTONOSSO("help.mouse", "Mouse"), TEXTONOSSO("help.editor.draw", "choose in the palette, draw in the mine")});
            v.push_back({SETAS(), TEXTONOSSO("help.editor.scroll", "scroll the mine")});
            v.push_back({volta, TEXTONOSSO("help.editor.leave", "leave the editor (asks first), stop a drag")});
            v.push_back({"Tab", TEXTONOSSO("help.editor.new", "in the list of mines: a new mine")});
            v.push_back({"F5", TEXTONOSSO("help.editor.solve", "look for a way through the mine")});
            v.push_back({"F6", TEXTONOSSO("help.editor.par", "test-play the way found")});
            break;
        case STATUSDIARIO:
            titulo = TEXTONOSSO("help.title.journal", "Mines journal");
            // Only up and down are named here, not all four walking keys as elsewhere, because the
            // journal moves its choice with these two.
            v.push_back({TECLA("up") + " " + TECLA("down"), TEXTONOSSO("help.journal.move", "choose a mine")});
            v.push_back({"PageUp PageDown", TEXTONOSSO("help.journal.page", "a page up or down")});
            v.push_back({escolhe + ", Space", TEXTONOSSO("help.journal.play", "play it")});
            v.push_back({"V", TEXTONOSSO("help.journal.watch", "watch your best run of it")});
            v.push_back({"A", TEXTONOSSO("help.journal.author", "watch the author's solution")});
            v.push_back({volta, TEXTONOSSO("help.back.menu", "back to the main menu")});
            break;
        case STATUSTOP10:
            titulo = "Top 10";
            v.push_back({"Delete", TEXTONOSSO("help.top10.clear", "clear the table (asks first)")});
            v.push_back({TEXTONOSSO("help.otherkey", "Another key"), TEXTONOSSO("help.back.menu", "back to the main menu")});
            break;
        case STATUSAJUDA:
            titulo = TEXTONOSSO("help.title.instructions", "Instructions");
            v.push_back({TEXTONOSSO("help.anykey", "Any key"), TEXTONOSSO("help.back.menu", "back to the main menu")});
            break;
        // A status without a case of its own still gets a title and a line, so the box is never
        // empty.
        default:
            titulo = TEXTONOSSO("help.title.wait", "Help");
            v.push_back({TEXTONOSSO("help.anykey", "Any key"), TEXTONOSSO("help.goon", "go on")});
            break;
    }
    COMUNS(v);
    return v;
}

namespace {

// The page under the box, dimmed (its pixels written here: nothing it knew
// about them holds).
void ESCURECE(raster::Image& p) {
    // Halves each colour channel with one shift for the whole pixel. The mask drops the bit that
    // slides in from the channel above, and the alpha is set full again: 0xFF204060 becomes
    // 0x7F902030 by the shift and 0xFF102030 after mask and alpha.
    for (uint32_t& px : p.px) px = 0xFF000000u | ((px >> 1) & 0x7F7F7Fu);
    p.keys = raster::Keys::Unknown;
    p.row_keys.clear();
    p.fora_ok = false;
}

// A page given back or drawn over, as a copy; whether the runner draws this
// frame's page at all stays as it was (raster::Image::mudo).
void POE(raster::Image& pagina, const raster::Image& de) {
    // The whole image is copied, its flag with it, so the page's own value is put aside first and
    // set again after the copy.
    const bool mudo = pagina.mudo;
    pagina = de;
    pagina.mudo = mudo;
}

// Draws the box onto the working page and sizes it from the number of lines, so a line added in
// LINHASAJUDA needs no change here. The caller shows the page.
void DESENHAAJUDA(const std::string& titulo, const std::vector<Linha>& v) {
    // The tool layout is for the editor's own help only. A question or a number box over the
    // editor has the same status but another context, and its list is drawn plainly.
    const bool editor = GJOGO.STATUS == STATUSEDITOR && GAJUDACONTEXTO == AJUDATELA;
    // The editor's tools go in two columns, its keys below them.
    int64_t ferramentas = 0;
    if (editor)
        for (const Linha& l : v) ferramentas += l.teclas.empty() ? 1 : 0;
    // Tools take half a row each, rounded up, the other lines one row, and the tools' heading one
    // more. With 16 tools and 9 key lines that is 8 + 9 + 1 = 18 rows.
    const int64_t linhas = (ferramentas + 1) / 2 + static_cast<int64_t>(v.size()) - ferramentas + (editor ? 1 : 0);
    // The height is counted in units of 32 pixels, and the 31 rounds it up. For 18 rows: 36 for
    // the title, 432 for the rows and 10 below make 478, which needs 15 units. Three units are the
    // least.
    const int64_t passo = 24, unidades = std::max<int64_t>(3, (36 + linhas * passo + 10 + 31) / 32);
    DESBOX(22, unidades, 4, 400, 300);
    // The box is centred on y = 300, so its top lies half its height above: 15 units give 300 -
    // 240 = 60.
    const int64_t topo = 300 - 16 * unidades;
    ESCREVECENTRO(titulo, topo, 1, 0);
    int64_t y = topo + 36;
    if (editor) {
        ESCREVE(TEXTONOSSO("help.editor.tools", "The toolbar's tools:"), 60, y, 0, 0);
        y += passo;
    }
    int64_t i = 0;
    for (const Linha& l : v) {
        if (l.teclas.empty()) {
            ESCREVE(l.texto, i % 2 == 0 ? 60 : 410, y, 0, 0);
            // The row advances after the right-hand tool, or after the last tool when their number
            // is odd; without the second test the first key line would be drawn over that last
            // tool.
            if (++i % 2 == 0 || i == ferramentas) y += passo;
            continue;
        }
        ESCREVE(l.teclas, 60, y, 0, 0);
        ESCREVE(l.texto, 300, y, 0, 0);
        y += passo;
    }
}

// Waits until no key is held (the F1 or Esc that closed a screen of ours must
// not reach the screen under it), then drops what the queue still holds.
void SOLTATUDO() {
    for (;;) {
        bool algum = (plat::mouse().buttons & 1) != 0;  // nor a click
        for (int k = 0; k < 128; ++k)
            if (plat::key_held(k)) algum = true;
        // A close request ends the wait even while a key is held, so that closing the window isn't
        // kept waiting by it.
        if (!algum || GPEDIUFECHAR) break;
        plat::sleep_ms(1);
    }
    for (std::string k; !(k = plat::next_key()).empty();) {
        // The queue is thrown away, but a close request in it must survive; it is kept as the flag
        // that the loops test.
        if (k == sc::CLOSE_REQUEST) GPEDIUFECHAR = true;
        plat::sleep_ms(1);
    }
    mapa::esvazia();
}

}  // namespace


// Runs its own small frame loop on top of the waiting screen and returns with both pages as they
// were. The list is built once before the loop, from the status and context at the moment of the
// call.
void AJUDA() {
    raster::Image coberta = PAGINA[PAGINAVISIVEL];
    // The page being drawn is kept as well as the visible one: the caller may be halfway through a
    // frame, and the swaps below overwrite both pages.
    const raster::Image trabalho = TELA();
    std::string titulo;
    const std::vector<Linha> v = LINHASAJUDA(titulo);
    raster::Image fundo = coberta;
    ESCURECE(fundo);
    // Only a press that begins while the box is open counts as a click. A button already down at
    // the start has to be let go first.
    bool botao_antes = (plat::mouse().buttons & 1) != 0;
    for (;;) {
        if (GINICIOQUADRO) GINICIOQUADRO();
        // The dimmed page is laid down again in every frame, because after a swap the working page
        // holds other contents.
        POE(TELA(), fundo);
        DESENHAAJUDA(titulo, v);
        TROCATELAS();
        const std::string k = plat::next_key();
        if (k == sc::CLOSE_REQUEST) {
            // The request is only noted here; the loop is left the normal way so that the pages
            // are still put back.
            GPEDIUFECHAR = true;
            break;
        }
        if (k == sc::queued_code(sc::F1) || k == sc::queued_code(sc::ESC)) break;
        // A click closes it too.
        const bool botao = (plat::mouse().buttons & 1) != 0;
        if (botao && !botao_antes) break;
        botao_antes = botao;
    }
    // The page it covered, shown again as it was.
    POE(TELA(), coberta);
    TROCATELAS();
    SOLTATUDO();
    // After the swap the working page is the other one, so the unfinished drawing is put back
    // last.
    POE(TELA(), trabalho);
}

// ---------------------------------------------------------------- keys and buttons

void TELATECLAS() {
    const raster::Image coberta = PAGINA[PAGINAVISIVEL];
    const raster::Image trabalho = TELA();
    // Stays in force until the function returns, so help asked for from this screen lists the keys
    // of this screen and not those of the menu below it.
    CONTEXTOAJUDA contexto(AJUDATECLAS);
    // The key that opened the screen may still be down and would otherwise act on the first row.
    SOLTATUDO();
    // Rows 0 to n - 1 are actions and row n is the restore entry, which makes n + 1 rows; the
    // loops and the wrap-around below count on that.
    const int n = mapa::NACOES;  // the actions, then "the defaults"
    int sel = 0;
    bool esperando = false;  // for the new key or button of `sel`
    for (;;) {
        if (GINICIOQUADRO) GINICIOQUADRO();
        DRAWBACKGROUND();
        DESBOX(23, 17, 4, 400, 300);
        ESCREVECENTRO(TEXTONOSSO("keys.title", "Keys and buttons"), 28, 1, 0);
        ESCREVE(TEXTONOSSO("keys.key", "Key"), 470, 54, 1, 0);
        ESCREVE(TEXTONOSSO("keys.button", "Button"), 640, 54, 1, 0);
        for (int a = 0; a <= n; ++a) {
            // Rows stand 24 pixels apart up to 19 rows. With 20 actions there are 21 rows, and 456
            // / 21 gives 21 pixels, so that the list still ends above the foot line.
            const int64_t y = 80 + std::min<int64_t>(24, 456 / (n + 1)) * a;  // more actions, closer rows
            if (a == sel) raster::box(TELA(), 34, y - 2, 765, y + 21, 0xFF007FFFu);
            // Row n has no action behind it, so it must be finished before mapa::ACOES is indexed.
            if (a == n) {
                ESCREVE(TEXTONOSSO("keys.defaults", "Restore the defaults"), 40, y, 0, 0);
                continue;
            }
            const std::string chave = std::string("action.") + mapa::ACOES[a].nome;
            ESCREVE(TEXTONOSSO(chave.c_str(), ROTULO(mapa::ACOES[a].nome)), 40, y, 0, 0);
            if (esperando && a == sel) {
                ESCREVE(TEXTONOSSO("keys.press", "press a key or button"), 470, y, 0, 0);
            } else {
                ESCREVE(mapa::tecla(a), 470, y, 0, 0);
                ESCREVE(BOTAO(mapa::botao(a)), 640, y, 0, 0);
            }
        }
        ESCREVECENTRO(COMTECLAS(esperando ? TEXTONOSSO("keys.foot.wait", "{back} cancels")
                                          : TEXTONOSSO("keys.foot", "{choose} assigns or restores, {back} leaves, {help} helps")),
                      546, 0, 0);
        TROCATELAS();
        if (esperando) {
            // The key or button that went down, unless it is the back action's Esc.
            const std::string k = LETECLA();
            if (GPEDIUFECHAR) break;
            bool botao = false;
            std::string nome;
            // Esc is tested before the pressed input is asked for, so cancelling doesn't assign
            // anything.
            if (k == sc::queued_code(sc::ESC)) {
                esperando = false;
                SOLTATUDO();
            } else if (mapa::proxima(botao, nome)) {
                // The assignment is made on a copy, and the mapping in use stays unchanged until
                // mapa::usa takes the copy.
                mapa::Mapa m = mapa::atual();
                mapa::atribui(m, sel, botao, nome);
                SOLTATUDO();  // the new key, still held, does nothing under its new action yet
                mapa::usa(m);
                esperando = false;
            }
            // The input just handled must not run on into the choosing below, where a newly
            // assigned key could move or open a row.
            continue;
        }
        const std::string k = LETECLA();
        if (GPEDIUFECHAR) break;
        // Moves wrap around the n + 1 rows. Adding n is a step back without a negative remainder:
        // with n = 18, row 5 goes to 23 % 19 = 4 and row 0 to 18, the restore entry.
        if (k == "\xFFH" || k == "\xFFK") sel = (sel + n) % (n + 1);
        else if (k == "\xFFP" || k == "\xFFM") sel = (sel + 1) % (n + 1);
        else if (k == sc::queued_code(sc::ESC)) break;
        else if (k == "\r" || k == " ") {
            if (sel == n) {
                mapa::usa(mapa::padrao());
            } else {
                // The key that chose the row has to be let go first, or it would itself be taken
                // as the new key.
                SOLTATUDO();
                esperando = true;
            }
        }
    }
    // Every way out of the loop comes here, a close request too: the held key is let go, then both
    // pages are put back as in AJUDA.
    SOLTATUDO();
    POE(TELA(), coberta);
    TROCATELAS();
    POE(TELA(), trabalho);
}

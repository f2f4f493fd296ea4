// Finding a program's data folder and a player's own folders (XDG Base
// Directory), and copying a player's files over from an older place once.
// Nothing here knows the game: the caller names the file that marks a data
// folder and the files to carry over.
#pragma once
#include <string>
#include <vector>

namespace pastas {

// A data folder to try and where the idea came from ("--data", an environment
// variable, "beside the program", "installed", "built in").
struct Candidata {
    std::string pasta, origem;
};

// What the search starts from. An option or environment value that is set is
// the only folder tried: a player who names a folder means that one.
struct Busca {
    std::string opcao;         // --data DIR, "" when not given
    std::string ambiente;      // GRUTALHA_DATA_DIR, "" when unset
    std::string pasta_exe;     // the running program's folder
    std::string compilada;     // the data folder the build was configured with
};

// The folders to try, in order: option, environment (a relative one taken from
// the working folder), <exe>/run (the build
// tree), <exe>/../share/games/grutalha and <exe>/../share/grutalha (installed),
// the built-in one.
std::vector<Candidata> candidatas(const Busca& b);

// The first candidate holding the regular file `marca` (a path inside it), as
// an absolute path; "" when none does.
std::string escolhe(const std::vector<Candidata>& c, const std::string& marca);

// The list of candidates for a message: "A (origin), B (origin)".
std::string descreve(const std::vector<Candidata>& c);

// A player's folders: settings, and saved data (scores, own mines, shots).
struct Jogador {
    std::string config, dados;
};

// --user-dir DIR, then GRUTALHA_USER_DIR: both in that one folder (a relative
// one taken from the working folder). Otherwise
// $XDG_CONFIG_HOME/grutalha and $XDG_DATA_HOME/grutalha, each falling back to
// ~/.config/grutalha and ~/.local/share/grutalha when unset or not absolute.
// False (erro says why) when there is no folder to use: no HOME, or a relative
// one, and nothing set.
bool jogador(const std::string& opcao, const std::string& ambiente, const std::string& xdg_config,
             const std::string& xdg_data, const std::string& home, Jogador& saida, std::string& erro);

// The folder of the running program ("" when it cannot be told).
std::string pasta_do_executavel();

// The value of an environment variable, "" when unset.
std::string ambiente(const char* nome);

// Copies `nome` (a regular file, or a folder of regular files) from `de` to
// `para` when `para` has no such entry and `de` has. True when it copied.
// A copy that fails half way is removed again, and `motivo` (when given) says
// why it failed ("" when there was simply nothing to copy).
bool copia_se_falta(const std::string& de, const std::string& para, const std::string& nome,
                    std::string* motivo = nullptr);

// A folder typed by the player, taken from the working folder ("" stays "").
std::string absoluta(const std::string& pasta);

// One game per player folder: an exclusive lock (flock) on `pasta`/grutalha.lock,
// held while the descriptor returned stays open and let go by the kernel when
// the program ends in any way. -2 when another program holds it, -1 when it
// cannot be taken at all (`motivo` names the file and the reason).
// A link, a folder or anything else by that name is refused (-1), as is a
// lock file that cannot be made. Where the filesystem has no flock, the lock is
// the owner file below instead.
int trava(const std::string& pasta, std::string& motivo);

// The lock where flock is not supported: `pasta`/grutalha.owner, made
// exclusively and naming this process (its id and start time). Another
// process's file is taken over only once that process has gone; ours is removed
// when the program ends normally. The descriptor, -2 held (`motivo` names the
// process), -1 when it cannot be made.
int trava_por_dono(const std::string& pasta, std::string& motivo);

// The locks of all a player's folders (settings and saves; one lock when they
// are the same folder): 0 with every descriptor in `fds`, or -2 / -1 as trava
// for the folder `ocupada`, none held then.
int trava_pastas(const std::vector<std::string>& pastas, std::vector<int>& fds, std::string& ocupada,
                 std::string& motivo);

}  // namespace pastas

// The yes/no dialog loop every screen asks its questions with. It runs inside
// one frame, reading the key queue (never the frame's key token) and showing
// each pass with TROCATELAS; a close request of the window ends it at once.
#pragma once
#include <cstdint>
#include <string>

// One of the four arrow keys as the key queue gives them.
bool SETA(const std::string& tecla);

// The loop of a yes/no dialog (MENSAGEM style `estilo`, lines l1 and l2): until
// Space, Enter or Esc (a click on a button gives Space), the arrows and the
// mouse choose OPCAO1 (0 yes, 1 no). GLMKEY holds the key that closed it; with
// `contaciclo` GJOGO.CICLO advances every pass. The page is left black.
void SIMNAO(int64_t estilo, const std::string& l1, const std::string& l2, bool contaciclo);

// A question on its own with "yes" first and the keyboard emptied before and
// after: true for yes. Esc and closing the window are no answer.
bool PERGUNTASIMNAO(const std::string& pergunta, bool contaciclo);

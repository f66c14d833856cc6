#include "guarda.h"

#include <QString>
#include <QTextStream>

#include "erros.h"

namespace pesagem {

namespace {
ManipuladorExcecao& manipulador() {
    static ManipuladorExcecao m;
    return m;
}

void padrao(const std::exception& e) {
    const auto* erro = dynamic_cast<const Erro*>(&e);
    QTextStream(stderr) << (erro ? erro->mensagem() : QString::fromUtf8(e.what())) << "\n";
}
}  // namespace

void instalarManipuladorExcecao(ManipuladorExcecao m) { manipulador() = std::move(m); }

void executarGuardado(const std::function<void()>& trabalho) {
    try {
        trabalho();
    } catch (const Abortado&) {
        // The silent stop ends the operation without a message.
    } catch (const ConexaoPerdida&) {
        // The loss was announced once when it was noticed; the link's state keeps saying it.
    } catch (const std::exception& e) {
        try {
            if (manipulador())
                manipulador()(e);
            else
                padrao(e);
        } catch (const std::exception& falha) {
            // The handler itself failed (the database is gone while translating): say so plainly.
            padrao(falha);
            padrao(e);
        }
    }
}

}  // namespace pesagem

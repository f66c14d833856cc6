// The library's three entry points. The application object is made when the library loads (it
// creates no widget yet). No exception crosses into the host.
#include <QApplication>
#include <QSqlDatabase>
#include <QTextStream>

#include "aplicacao.h"
#include "formatos.h"
#include "guarda.h"
#include "include/pesagem_abate.h"
#include "interface_usuario.h"
#include "versao.h"

#define PESAGEM_EXPORTA extern "C" __attribute__((visibility("default")))

namespace {

struct Biblioteca {
    // Boxes and forms go to standard error when the host runs the station unattended.
    std::unique_ptr<pesagem::InterfaceUsuario> ui = pesagem::criarInterfaceUsuario();
    pesagem::TAplicacao aplicacao{*ui};
};

Biblioteca* atual = nullptr;

__attribute__((constructor)) void carregar() {
    // The host's start-up line says which library it loaded; the three entry points stay the
    // library's only interface.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->setProperty("pesagem.versaoBiblioteca", PESAGEM_VERSAO);
    pesagem::fixarFusoHorario();
    atual = new Biblioteca;
    pesagem::definirFormatoDataCurta("dd/MM/yyyy");
}

// The library is never unmapped (linked -z nodelete), so it has no unload step: what LibExit
// leaves (the report lookup dialog, non-modal screens) lives until the process ends, unless the
// host loads the library again after LibExit and calls it: that call starts afresh, freeing
// first what the old load still owned, as unloading would have.
Biblioteca& biblioteca() {
    if (atual->aplicacao.finalizada()) {
        delete atual;
        atual = new Biblioteca;
    }
    return *atual;
}

// A failure of an entry point: on standard error, and in a box when there is a screen.
void relatar(const char* entrada, const std::exception& e) {
    const QString texto = QString(entrada) + ": " + pesagem::mensagemDe(e);
    QTextStream(stderr) << "libpesagem-abate: " << texto << "\n";
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        atual->ui->mensagem("Pesagem Abate", texto, pesagem::TipoMensagem::Erro);
}

}  // namespace

PESAGEM_EXPORTA void DBSync(uintptr_t, void* conexao, uintptr_t) {
    try {
        biblioteca().aplicacao.DBSync(static_cast<const QSqlDatabase*>(conexao));
    } catch (const std::exception& e) {
        relatar("DBSync", e);
    }
}

PESAGEM_EXPORTA void Ex_F_PesagemAbateNovo(uintptr_t, unsigned char modal) {
    try {
        // Errors of the screen's creation go to the error form, like any other unhandled one.
        pesagem::executarGuardado(
            [modal] { biblioteca().aplicacao.Ex_F_PesagemAbateNovo(modal != 0); });
    } catch (const std::exception& e) {
        relatar("Ex_F_PesagemAbateNovo", e);
    }
}

PESAGEM_EXPORTA void LibExit() {
    try {
        biblioteca().aplicacao.LibExit();
    } catch (const std::exception& e) {
        relatar("LibExit", e);
    }
}

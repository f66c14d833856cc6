#pragma once
// The library's application object: owns the library-wide objects and the weighing screens, and
// does the work of the three exports. The shared library keeps one; tests create their own.
#include <QDateTime>
#include <QPointer>
#include <QSqlDatabase>
#include <QStringList>
#include <memory>

#include "erro.h"
#include "pesquisa_global.h"
#include "visao_pesagem_abate.h"
#include "weighing/metricas_pesagem.h"

namespace pesagem {

class InterfaceUsuario;
class TDataModule_Library;
namespace db {
class TDatabase;
}

// The host's connection parameters left in the handshake table, one NAME=value line per row in
// n_value order; the rows read are deleted. Rows not named "*BDE*..." are neither read nor deleted.
QStringList lerParametrosSessao(db::TDatabase& conexao);

// True when the clocks differ by more than three hours (exactly three hours is still fine).
bool relogiosDivergem(const QDateTime& servidor, const QDateTime& local);

class TAplicacao {
public:
    // Creates nothing yet: widgets need the host's QApplication, which may come later.
    explicit TAplicacao(InterfaceUsuario& ui);
    ~TAplicacao();
    TAplicacao(const TAplicacao&) = delete;
    TAplicacao& operator=(const TAplicacao&) = delete;

    // The hidden application window that owns the library-wide objects; created with them, in
    // their order, on the first call that needs them. Screens are windows of their own.
    QWidget* janela() const { return janela_; }
    void garantirObjetos();

    // handle: the host's open connection. Throws when it is not one or the handshake fails.
    void DBSync(const QSqlDatabase* handle);
    void Ex_F_PesagemAbateNovo(bool modal);
    void LibExit();
    bool finalizada() const { return liberados_; }  // LibExit has run

    QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;
    QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;
    QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;
    QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;
    QPointer<TF_Erro> F_Erro;
    TDataModule_Library* DataModule_Library = nullptr;
    QPointer<TF_PesagemAbateNovo> F_PesagemAbateNovo;
    // The metrics, the health answer and the heartbeat of the screens opened; made with the first.
    std::unique_ptr<ServicoMetricas> metricas;

private:
    InterfaceUsuario& ui_;
    QWidget* janela_ = nullptr;
    QList<QPointer<TF_PesagemAbateNovo>> telas_;  // non-modal screens, freed with this object
    QObject* donoModulo_ = nullptr;
    bool liberados_ = false;
};

}  // namespace pesagem

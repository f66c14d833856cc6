#pragma once
// A workstation row (and its scale item) in the test database, and a link to its scale.
#include <QTcpServer>
#include <memory>

#include "apoio_balanca.h"
#include "fixture.h"

namespace pesagem::teste {

using Linha = QList<QPair<QString, QVariant>>;

class TesteEstacao : public TesteBanco {
protected:
    void TearDown() override {
        conexaoBalanca.reset();
        linhaEstacao.reset();
        TesteBanco::TearDown();
    }
    // The demo workstation's layout; extra columns replace or add.
    void criarEstacao(const QString& estacao, const Linha& extraEstacao, const Linha& extraItem);
    // Loads the parameters, opens the workstation row and creates the link, as the screen does.
    void conectar(const QString& estacao);
    void atualizarEstacao(const QString& estacao, const Linha& valores);

    InterfaceEspera ui;
    ReceptorTeste receptor;
    std::unique_ptr<db::TQuery> linhaEstacao;
    std::unique_ptr<ConexaoBalanca> conexaoBalanca;
    int proximoId = 1;
};

}  // namespace pesagem::teste

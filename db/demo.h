#pragma once
// A realistic plant and one slaughter day, the same for a seed on every backend.
#include <QDate>
#include <QString>
#include <QStringList>

namespace pesagem::db {

class TDatabase;

struct OpcoesDemo {
    int animais = 200;
    int cabecasPorLote = 0;  // 0: each lot draws 20 to 60 heads
    quint32 semente = 1;
    QDate data = QDate::currentDate();
    QString estacao;                    // workstation name the scale row is made for
    QString hostBalanca = "127.0.0.1";  // the scale's network interface
    int portaBalanca = 4001;
    // The carcass label printer of the company and the workstation's two label printers; empty
    // leaves the plant without labels.
    QString portaImpressora = "tcp://127.0.0.1:9100";
};

// Adds the plant (once) and the slaughter day; one transaction. Throws when the day already has
// a kill sequence.
void criarDemo(TDatabase& db, const OpcoesDemo& opcoes);
bool existeDiaAbate(TDatabase& db, const QDate& data);
// Adds the workstation row of opcoes.estacao with its scale when the plant has none for it, so
// that another station can weigh the same day. Returns whether it added one.
bool garantirEstacao(TDatabase& db, const OpcoesDemo& opcoes);
// Points an existing workstation at the scale (balanca) and the label printer (impressora) of
// opcoes; tells whether anything changed and which other workstations read the same TCP scale.
struct EstacaoAtualizada {
    bool mudou = false;
    QStringList mesmaBalanca;
};
EstacaoAtualizada atualizarEstacao(TDatabase& db, const OpcoesDemo& opcoes, bool balanca,
                                   bool impressora);
// The demo's label layouts: 1 the carcass label (template), 2 the classification labels (register).
void criarLayoutsDemo(TDatabase& db);

// The demo plant's traceability service: the API "ECOTRACE" with the user, the password and the
// base URL given (the company's CNPJ authenticates), and its resources at relative addresses
// ("/Ecotrace/AtualizaPeso", ...). An existing row takes the user, password and URL given.
struct RastreabilidadeDemo {
    QString url = QStringLiteral("http://127.0.0.1:4002");
    QString usuario = QStringLiteral("estacao@frigorifico-demonstracao.com.br");
    QString senha;  // from the caller: never built in
};
void registrarRastreabilidadeDemo(TDatabase& db, const RastreabilidadeDemo& rastreabilidade);

}  // namespace pesagem::db

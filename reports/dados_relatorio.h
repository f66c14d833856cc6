#pragma once
// What the lot statement and the day report show, read from the plant database. The lot's totals
// and its class distribution are those of the weighing screen's own summaries (Q_TotalLote,
// Q_Classificacao), read with the same SQL; the sides are the stored rows, one by one.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace pesagem::db {
class TDatabase;
}

namespace pesagem::relatorios {

// What became of one side: weighed at the scale, sent to the DIF line (typed, never weighed
// here), reversed (its last traceability event is a cancellation), still to weigh, or none (side
// B of a species weighed whole).
enum class SituacaoLado { Pesado, Dif, Estornado, APesar, Nenhum };

struct Lado {
    SituacaoLado situacao = SituacaoLado::APesar;
    double peso = 0;  // weighed: the stored weight; reversed: the weight withdrawn, if reported
    bool pesoConhecido = false;
    QDateTime hora;   // of the weighing (reversed: of the withdrawn one)
    QString estacao;  // the workstation that weighed it
    QString tipificacao;
    bool graxaria = false;
};

struct Carcaca {
    qint64 sequencia = 0;
    Lado a, b;
    QString classe;  // weight class, once a side is weighed
    QString destino;
    QString especie;
    qint64 grupoEspecie = 0;
    bool inteira = false;  // a species weighed whole: side A is the carcass
    double total() const;
};

// One row of the screen's class panel (Q_Classificacao).
struct LinhaClasse {
    QString classe;
    double cabecas = 0, total = 0, media = 0;
};

// The lot's totals as the screen's summary shows them (Q_TotalLote); no counted side: no row.
struct TotaisLote {
    bool temLinha = false;
    std::optional<double> quantidadeLote, restantes;  // blank for a lot without pens
    double pesadas = 0, graxaria = 0, pesoTotal = 0, mediaKg = 0, mediaArroba = 0;
};

struct ExtratoLote {
    double idLote = 0;
    QString empresa, pecuarista, numeroLote;
    qint64 ordemCompra = 0, linhaProducao = 0;
    QDate dataAbate;
    std::optional<double> cabecas;  // the pens' head count
    bool encerrado = false;
    QList<Carcaca> carcacas;
    TotaisLote totais;
    QList<LinhaClasse> classes;

    int lados(SituacaoLado s) const;
};

// A lot by its number (and date, when given) among the company's; the newest when several days
// share the number. Throws pesagem::Erro when there is none.
double acharLote(db::TDatabase& db, const QString& numero, const QDate& data, int empresa);
ExtratoLote lerExtrato(db::TDatabase& db, double idLote);
// Every animal of the lot's pens in the kill sequence, and none of their sides still to weigh
// or reversed.
bool loteCompleto(db::TDatabase& db, double idLote);

// One weighed or reversed side, as the CSV lists it.
struct LinhaLado {
    QDate data;
    QString lote;
    qint64 sequencia = 0;
    QChar banda;
    double peso = 0;
    bool pesoConhecido = true;
    QString classe, estacao;
    QDateTime hora;
    bool estornado = false;
};
QList<LinhaLado> ladosDoExtrato(const ExtratoLote& e);

struct LinhaDia {
    qint64 linhaProducao = 0;
    QString descricao;
    QList<ExtratoLote> lotes;
    // Q_TotalDia of the line: heads, counted, rendering, remainder.
    std::optional<double> cabecas, restantes;
    double pesadas = 0, graxaria = 0;
};

struct RelatorioDia {
    QDate data;
    QString empresa;
    QList<LinhaDia> linhas;
    QMap<QString, int> saidaRastreabilidade;  // the outbox's events of the day by state
};

// Every lot of the date of the company, grouped by production line.
RelatorioDia lerDia(db::TDatabase& db, const QDate& data, int empresa);
QList<LinhaLado> ladosDoDia(const RelatorioDia& dia);

}  // namespace pesagem::relatorios

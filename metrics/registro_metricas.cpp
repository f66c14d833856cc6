/*
 * Keeps the station's counters and latest states in memory and gives them out in three forms:
 * Prometheus text, a health answer and a snapshot for the heartbeat. Writers update the fields as
 * events happen, and readers build their result from the same fields, so each result is consistent
 * within itself. Each public method after construction locks mutex_, which is not recursive: none
 * of them may call another.
 */
#include "metrics/registro_metricas.h"

namespace pesagem::metricas {

namespace {
// A reason missing from this list would still be counted, but its series would appear only at its
// first refusal. Nenhum is left out because it marks an accepted frame.
constexpr std::array<MotivoRecusa, 6> kMotivos{
    MotivoRecusa::FimErrado,        MotivoRecusa::QuadroLongo,   MotivoRecusa::QuadroCurto,
    MotivoRecusa::QuadroIncompleto, MotivoRecusa::CampoInvalido, MotivoRecusa::CampoTransbordado};

// A label value as the text format writes it: backslash, double quote and line feed escaped.
QByteArray rotulo(const QString& valor) {
    QByteArray r;
    // Going byte by byte is correct in UTF-8, since these three ASCII bytes never occur inside a
    // multi-byte character.
    for (const char c : valor.toUtf8()) {
        if (c == '\\')
            r += "\\\\";
        else if (c == '"')
            r += "\\\"";
        else if (c == '\n')
            r += "\\n";
        else
            r += c;
    }
    return r;
}

// Fifteen significant digits keep bucket limits readable and stable: 0.05 is written as 0.05,
// where seventeen digits would show its binary rounding.
QByteArray numero(double v) { return QByteArray::number(v, 'g', 15); }

// The HELP and TYPE lines of one metric family.
void cabecalho(QByteArray& t, const char* nome, const char* tipo, const char* ajuda) {
    t += QByteArray("# HELP ") + nome + ' ' + ajuda + '\n';
    t += QByteArray("# TYPE ") + nome + ' ' + tipo + '\n';
}
}  // namespace

// These keys are metric labels and also parameter names in the heartbeat's SQL, so they must not
// change on one side alone. Quantidade only sizes the arrays and is no link.
const char* chaveLigacao(Ligacao l) {
    switch (l) {
        case Ligacao::Balanca:
            return "balanca";
        case Ligacao::Banco:
            return "banco";
        case Ligacao::Impressora:
            return "impressora";
        case Ligacao::Rastreabilidade:
            return "rastreabilidade";
        case Ligacao::Quantidade:
            break;
    }
    return "?";
}

const char* chaveSituacao(EstadoLigacao::Situacao s) {
    using S = EstadoLigacao::Situacao;
    switch (s) {
        case S::Parada:
            return "parada";
        case S::Conectada:
            return "conectada";
        case S::SemDados:
            return "sem_dados";
        case S::Desconectada:
            return "desconectada";
        case S::Aguardando:
            return "aguardando";
    }
    return "?";
}

RegistroMetricas::RegistroMetricas() {
    // Every reason from the start, at 0: a rate over a series that appears late is wrong.
    for (const MotivoRecusa m : kMotivos) recusados_[m] = 0;
    // Gives each link a real time to report before its first call to ligacao().
    const QDateTime agora = QDateTime::currentDateTime();
    for (SituacaoLigacao& s : ligacoes_) s.desde = agora;
}

void RegistroMetricas::definirEstacao(const QString& estacao, int empresa, const QString& versao) {
    std::lock_guard trava(mutex_);
    estacao_ = estacao;
    empresa_ = empresa;
    versao_ = versao;
}

// lados_ never goes down, as a Prometheus counter requires; reversals are counted apart. The queue
// keeps the last 16 sides so that several reversals in a row can each uncover the side before.
void RegistroMetricas::ladoGravado(const UltimoLado& lado) {
    std::lock_guard trava(mutex_);
    ++lados_;
    ultimosLados_.push_back(lado);
    if (ultimosLados_.size() > 16) ultimosLados_.pop_front();
}

// The reversal is counted even when the side is not the newest one. With sequences 7 and 8 in the
// queue, reversing 8 makes 7 the last side again.
void RegistroMetricas::estorno(qint64 sequencia, const QString& banda) {
    std::lock_guard trava(mutex_);
    ++estornos_;
    if (!ultimosLados_.empty() && ultimosLados_.back().sequencia == sequencia &&
        ultimosLados_.back().banda == banda)
        ultimosLados_.pop_back();
}

// Accepted and refused frames both count in quadros_, so the accepted ones are that total less the
// sum of the refusals.
void RegistroMetricas::quadroLido(MotivoRecusa recusa) {
    std::lock_guard trava(mutex_);
    ++quadros_;
    if (recusa != MotivoRecusa::Nenhum) ++recusados_[recusa];
}

// Each time goes into the first bucket whose limit it does not exceed: 0.3 s goes under 0.5, and
// exactly 0.25 s under 0.25. A cycle of 40 s fits none and shows only in the count and the sum.
void RegistroMetricas::gravacao(double segundos) {
    std::lock_guard trava(mutex_);
    ++gravacoes_;
    somaGravacao_ += segundos;
    for (size_t i = 0; i < kLimitesGravacao.size(); ++i)
        if (segundos <= kLimitesGravacao[i]) {
            ++baldes_[i];
            break;
        }
}

// l is used as an array index, so it must be a real link, never Quantidade.
void RegistroMetricas::ligacao(Ligacao l, const SituacaoLigacao& s) {
    std::lock_guard trava(mutex_);
    ligacoes_[size_t(l)] = s;
}

// total is the running total, not an increment. A lower value is ignored: after 5, a call with 3
// leaves 5, so the exported counter cannot appear to reset.
void RegistroMetricas::etiquetasFalhas(qint64 total) {
    std::lock_guard trava(mutex_);
    etiquetasFalhas_ = std::max(etiquetasFalhas_, total);
}

void RegistroMetricas::saidaRastreabilidade(int pendentes, int falharam) {
    std::lock_guard trava(mutex_);
    pendentes_ = pendentes;
    falharam_ = falharam;
}

void RegistroMetricas::tela(bool aberta) {
    std::lock_guard trava(mutex_);
    telaAberta_ = aberta;
    // Stays true once the screen has opened, which lets saude() tell a closed screen from one not
    // opened yet.
    telaFoiAberta_ = telaFoiAberta_ || aberta;
}

// The text is built in memory under the lock, so writers wait for the formatting but not for the
// sending.
QByteArray RegistroMetricas::textoPrometheus() const {
    std::lock_guard trava(mutex_);
    QByteArray t;
    t.reserve(4096);
    auto contador = [&t](const char* nome, const char* ajuda, qint64 valor) {
        cabecalho(t, nome, "counter", ajuda);
        t += QByteArray(nome) + ' ' + QByteArray::number(valor) + '\n';
    };
    cabecalho(t, "pesagem_estacao_info", "gauge",
              "The workstation, its company and the program's version.");
    t += "pesagem_estacao_info{estacao=\"" + rotulo(estacao_) + "\",empresa=\"" +
         QByteArray::number(empresa_) + "\",versao=\"" + rotulo(versao_) + "\"} 1\n";
    contador("pesagem_lados_gravados_total", "Sides recorded by this station.", lados_);
    contador("pesagem_estornos_total", "Sides reversed at this station.", estornos_);
    contador("pesagem_quadros_lidos_total", "Scale frames read while weighing.", quadros_);
    cabecalho(t, "pesagem_quadros_recusados_total", "counter",
              "Scale frames refused, by reason; a refused frame is never a reading.");
    for (const auto& [motivo, n] : recusados_)
        t += QByteArray("pesagem_quadros_recusados_total{motivo=\"") + chaveMotivoRecusa(motivo) +
             "\"} " + QByteArray::number(n) + '\n';
    cabecalho(t, "pesagem_gravacao_segundos", "histogram",
              "Recording cycle, from the confirmed weight to the side stored and labelled.");
    // The format wants cumulative buckets, while baldes_ holds separate ones. Cycles of 0.04, 0.3
    // and 40 s give 1 up to the limit 0.25, 2 from 0.5 to 30, and 3 at +Inf.
    qint64 acumulado = 0;
    for (size_t i = 0; i < kLimitesGravacao.size(); ++i) {
        acumulado += baldes_[i];
        t += "pesagem_gravacao_segundos_bucket{le=\"" + numero(kLimitesGravacao[i]) + "\"} " +
             QByteArray::number(acumulado) + '\n';
    }
    // The +Inf bucket must equal the count, so both come from gravacoes_.
    t += "pesagem_gravacao_segundos_bucket{le=\"+Inf\"} " + QByteArray::number(gravacoes_) + '\n';
    t += "pesagem_gravacao_segundos_sum " + numero(somaGravacao_) + '\n';
    t += "pesagem_gravacao_segundos_count " + QByteArray::number(gravacoes_) + '\n';
    cabecalho(t, "pesagem_ligacao_estado", "gauge",
              "Whether each link of the station works: 1 up, 0 down, stopped or waiting.");
    for (size_t i = 0; i < ligacoes_.size(); ++i)
        t += QByteArray("pesagem_ligacao_estado{ligacao=\"") + chaveLigacao(Ligacao(i)) + "\"} " +
             (ligacoes_[i].situacao == EstadoLigacao::Situacao::Conectada ? "1" : "0") + '\n';
    // Every situation of every link, 1 for the one in force: the series never come and go.
    cabecalho(t, "pesagem_ligacao_situacao", "gauge",
              "The situation of each link: 1 for the one in force, 0 for the others.");
    using S = EstadoLigacao::Situacao;
    // Four links by five situations give 20 samples. A new situation has to be added to this list
    // and to chaveSituacao(), or its link would show 0 everywhere.
    for (size_t i = 0; i < ligacoes_.size(); ++i)
        for (const S s : {S::Conectada, S::SemDados, S::Desconectada, S::Aguardando, S::Parada})
            t += QByteArray("pesagem_ligacao_situacao{ligacao=\"") + chaveLigacao(Ligacao(i)) +
                 "\",situacao=\"" + chaveSituacao(s) + "\"} " +
                 (ligacoes_[i].situacao == s ? "1" : "0") + '\n';
    cabecalho(t, "pesagem_ligacao_desde_timestamp_seconds", "gauge",
              "Since when each link is in its present situation (Unix time).");
    // These times stay on the station's clock; only the heartbeat's row has them shifted to the
    // database's.
    for (size_t i = 0; i < ligacoes_.size(); ++i)
        t += QByteArray("pesagem_ligacao_desde_timestamp_seconds{ligacao=\"") +
             chaveLigacao(Ligacao(i)) + "\"} " +
             QByteArray::number(ligacoes_[i].desde.toSecsSinceEpoch()) + '\n';
    contador("pesagem_etiquetas_falhas_total", "Labels that failed to print.", etiquetasFalhas_);
    // Unknown until the heartbeat has read the outbox once: no sample rather than a false 0.
    if (pendentes_ >= 0) {
        cabecalho(t, "pesagem_rastreabilidade_eventos", "gauge",
                  "This station's traceability outbox: events still to send, and today's "
                  "that failed every attempt.");
        t += "pesagem_rastreabilidade_eventos{situacao=\"pendente\"} " +
             QByteArray::number(pendentes_) + '\n';
        t += "pesagem_rastreabilidade_eventos{situacao=\"falhou\"} " +
             QByteArray::number(falharam_) + '\n';
    }
    // Without a remembered side the whole family is left out. After a reversal the value can go
    // back to an earlier time.
    if (!ultimosLados_.empty()) {
        cabecalho(t, "pesagem_ultimo_lado_timestamp_seconds", "gauge",
                  "When this station recorded its last side (Unix time).");
        t += "pesagem_ultimo_lado_timestamp_seconds " +
             QByteArray::number(ultimosLados_.back().quando.toSecsSinceEpoch()) + '\n';
    }
    return t;
}

// The screen is checked first, so a closed screen hides a lost database. Only Desconectada counts
// as lost: a database link that is stopped or waiting still answers ok.
RegistroMetricas::Saude RegistroMetricas::saude() const {
    std::lock_guard trava(mutex_);
    if (!telaAberta_)
        return {false, telaFoiAberta_ ? QStringLiteral("tela de pesagem fechada")
                                      : QStringLiteral("tela de pesagem ainda não aberta")};
    const SituacaoLigacao& banco = ligacoes_[size_t(Ligacao::Banco)];
    if (banco.situacao == EstadoLigacao::Situacao::Desconectada)
        return {false, "banco de dados perdido desde " + banco.desde.toString("HH:mm:ss") +
                           (banco.motivo.isEmpty() ? QString() : ": " + banco.motivo)};
    return {true, QStringLiteral("ok")};
}

Instantaneo RegistroMetricas::instantaneo() const {
    std::lock_guard trava(mutex_);
    Instantaneo i;
    i.estacao = estacao_;
    i.empresa = empresa_;
    // A net figure, unlike the exported counters, so it can fall. Reversing a side from before
    // this start makes it -1, which the heartbeat adds to the day's earlier count: 40 becomes 39.
    i.lados = lados_ - estornos_;
    if (!ultimosLados_.empty()) i.ultimoLado = ultimosLados_.back();
    i.ligacoes = ligacoes_;
    i.telaAberta = telaAberta_;
    return i;
}

}  // namespace pesagem::metricas

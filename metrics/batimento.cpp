/*
 * A worker thread keeps one row per station and day up to date. run() builds the connection and
 * loops: it takes the flags under mutex_, calls bater(), then sleeps until the interval ends or a
 * flag is raised. bater() copies the registry's snapshot, shifts its times onto the database's
 * clock, updates or inserts the row, and hands the outbox counts back to the registry. Only
 * acordado_ and encerrar_ are shared with other threads; the day's counting state belongs to the
 * worker.
 */
#include "metrics/batimento.h"

#include "conexao.h"
#include "consulta.h"
#include "data_module.h"
#include "erros.h"
#include "metrics/registro_metricas.h"
#include "traceability/saida_rastreabilidade.h"

namespace pesagem::metricas {

namespace {
const QString kConexao = QStringLiteral("DBBatimento");

// bater() sets the parameters once and may run both statements with them, so a column added here
// needs the same parameter name in kInserir.
const char* const kAtualizar =
    "UPDATE estacao_batimento SET versao = :versao, inicio = :inicio, batimento = :batimento,"
    " encerrada = :encerrada, lados = :lados, ultimo_lote = :ultimo_lote,"
    " ultima_sequencia = :ultima_sequencia, ultima_banda = :ultima_banda,"
    " ultimo_peso = :ultimo_peso, data_ultimo_lado = :data_ultimo_lado,"
    " balanca = :balanca, desde_balanca = :desde_balanca, banco = :banco,"
    " desde_banco = :desde_banco, impressora = :impressora, desde_impressora = :desde_impressora,"
    " rastreabilidade = :rastreabilidade, desde_rastreabilidade = :desde_rastreabilidade"
    " WHERE data = :data AND codigo_empresa = :codigo_empresa AND estacao = :estacao";
const char* const kInserir =
    "INSERT INTO estacao_batimento (data, codigo_empresa, estacao, versao, inicio, batimento,"
    " encerrada, lados, ultimo_lote, ultima_sequencia, ultima_banda, ultimo_peso,"
    " data_ultimo_lado, balanca, desde_balanca, banco, desde_banco, impressora,"
    " desde_impressora, rastreabilidade, desde_rastreabilidade)"
    " VALUES (:data, :codigo_empresa, :estacao, :versao, :inicio, :batimento, :encerrada, :lados,"
    " :ultimo_lote, :ultima_sequencia, :ultima_banda, :ultimo_peso, :data_ultimo_lado, :balanca,"
    " :desde_balanca, :banco, :desde_banco, :impressora, :desde_impressora, :rastreabilidade,"
    " :desde_rastreabilidade)";
}  // namespace

Batimento::Batimento(Parametros parametros, RegistroMetricas& registro)
    : parametros_(std::move(parametros)), registro_(registro) {}

// The thread uses the members until run() returns, so wait() has to finish before they are
// destroyed.
Batimento::~Batimento() {
    {
        std::lock_guard trava(mutex_);
        encerrar_ = true;
    }
    mudou_.notify_all();
    wait();
}

// Calls made before the next pass merge into one beat. A call made during a beat leaves the flag
// up, so the following wait ends at once.
void Batimento::acordar() {
    {
        std::lock_guard trava(mutex_);
        acordado_ = true;
    }
    mudou_.notify_all();
}

void Batimento::run() {
    // The connection belongs to this thread: made, used and freed here.
    auto conexao = std::make_unique<db::TDatabase>(kConexao);
    conexao->Params = parametros_.params;
    conexao->configuracao = parametros_.configuracao;
    conexao->AfterConnect = [](db::TDatabase& c) { configurarSessao(c); };
    inicio_ = QDateTime::currentDateTime();
    for (;;) {
        // One copy of the flag governs the whole pass. If the close arrives during a beat, this
        // pass still ends in the wait, which returns at once, and the next pass writes the last
        // row.
        bool encerrar = false;
        {
            std::unique_lock trava(mutex_);
            encerrar = encerrar_;
            // Cleared before the beat, not after it: a change that comes while bater() is writing
            // may have missed the snapshot and needs another beat.
            acordado_ = false;
        }
        // The last row only on a connection that works: a lost database must not hold the
        // station's close for the driver's time-outs.
        if (!encerrar || (conexao->Connected() && !conexao->perdida())) {
            try {
                // A closing pass never reconnects, because the condition above lets it in only
                // with a connection that is not lost.
                if (conexao->perdida()) conexao->reconectar();
                bater(*conexao);
            } catch (const std::exception&) {
                // The row waits for the next beat; a station whose row ages is what it tells.
            }
        }
        if (encerrar) break;
        std::unique_lock trava(mutex_);
        // The predicate is tested before sleeping too, so a notification sent while the beat was
        // running is not missed.
        mudou_.wait_for(trava, std::chrono::milliseconds(parametros_.intervaloMs),
                        [this] { return acordado_ || encerrar_; });
    }
    conexao.reset();
}

void Batimento::bater(db::TDatabase& conexao) {
    // Working on a copy keeps the registry's lock free during the queries. Until definirEstacao()
    // has given a station name there is no key for a row, so nothing is written or read.
    const Instantaneo i = registro_.instantaneo();
    if (i.estacao.isEmpty()) return;
    // The database's clock, as every station's and `estado`'s: the station's own times are moved
    // onto it by the difference read now.
    db::TQuery relogio(conexao, {}, QStringLiteral("SELECT sysdate() AS agora"));
    relogio.Open();
    const QDateTime agora = relogio.asDateTime("agora");
    // Positive when the database is ahead. With the station at 10:00:05 and the database at
    // 10:00:02 it is -3000, and a side weighed at 10:00:00 is stored as 09:59:57.
    const qint64 desvioMs = QDateTime::currentDateTime().msecsTo(agora);
    auto noRelogio = [desvioMs](const QDateTime& t) {
        return t.isValid() ? QVariant(t.addMSecs(desvioMs)) : QVariant();
    };
    // The database's date decides the day. A run that finds 40 sides in the row and records 5
    // writes 40 + 5 - 0 = 45. If the run's count is 60 at the first beat after midnight, base_
    // becomes 60 and the next side gives 0 + 61 - 60 = 1.
    if (agora.date() != dia_) {
        // A run that starts on a day the station already weighed goes on from that day's count;
        // a new day starts from nothing (sides of the seconds before midnight may count on it).
        semente_ = 0;
        if (!dia_.isValid()) {
            db::TQuery anterior(conexao, {},
                                "SELECT lados FROM estacao_batimento WHERE data = :data"
                                " AND codigo_empresa = :codigo_empresa AND estacao = :estacao");
            anterior.setParam("data", agora.date());
            anterior.setParam("codigo_empresa", i.empresa);
            anterior.setParam("estacao", i.estacao);
            anterior.Open();
            if (!anterior.IsEmpty()) semente_ = anterior.asInteger("lados");
            base_ = 0;
        } else {
            base_ = i.lados;
        }
        // Set last: if reading the earlier count throws, dia_ stays invalid and the next beat
        // reads it again instead of starting from 0.
        dia_ = agora.date();
    }
    db::TQuery q(conexao, {}, kAtualizar);
    q.setParam("data", dia_);
    q.setParam("codigo_empresa", i.empresa);
    q.setParam("estacao", i.estacao);
    q.setParam("versao", parametros_.versao);
    q.setParam("inicio", noRelogio(inicio_));
    q.setParam("batimento", agora);
    // This follows the screen state last given to the registry, not the end of this thread.
    q.setParam("encerrada", i.telaAberta ? 0 : 1);
    q.setParam("lados", semente_ + i.lados - base_);
    const bool temLado = i.ultimoLado.has_value();
    const QVariant nulo;
    q.setParam("ultimo_lote", temLado ? QVariant(i.ultimoLado->lote) : nulo);
    q.setParam("ultima_sequencia", temLado ? QVariant(i.ultimoLado->sequencia) : nulo);
    q.setParam("ultima_banda", temLado ? QVariant(i.ultimoLado->banda) : nulo);
    q.setParam("ultimo_peso", temLado ? QVariant(i.ultimoLado->peso) : nulo);
    q.setParam("data_ultimo_lado", noRelogio(temLado ? i.ultimoLado->quando : QDateTime()));
    // The link's key is also the parameter name in both statements, so renaming a key or adding a
    // link means changing the SQL as well.
    for (size_t l = 0; l < i.ligacoes.size(); ++l) {
        const QString chave = chaveLigacao(Ligacao(l));
        q.setParam(chave, chaveSituacao(i.ligacoes[l].situacao));
        q.setParam("desde_" + chave, noRelogio(i.ligacoes[l].desde));
    }
    q.ExecSQL();
    // The first beat of a day finds no row to update and creates it here.
    if (q.linhasAfetadas() == 0) {
        q.setSql(kInserir);
        q.ExecSQL();
    }
    // If the count fails, the row is already written and the registry keeps its previous figures.
    const ContagemSaida saida = saida::contar(conexao, i.estacao, dia_);
    registro_.saidaRastreabilidade(saida.pendentes, saida.falharam);
}

}  // namespace pesagem::metricas

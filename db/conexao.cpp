#include "conexao.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>
#include <QUuid>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "backend.h"
#include "consulta.h"
#include "erros.h"
#include "url.h"

namespace pesagem::db {

TDatabase::TDatabase(QString alias)
    : DatabaseName(std::move(alias)), thread_(QThread::currentThread()) {}

TDatabase::~TDatabase() {
    {
        QMutexLocker trava(&mutexConsultas_);
        for (TQuery* q : std::as_const(consultas_)) q->db_ = nullptr;
    }
    Close();
    Sessao::padrao().remover(this);
}

QString TDatabase::parametro(const QString& nome) const {
    for (const QString& linha : Params) {
        const int igual = linha.indexOf('=');
        if (igual >= 0 && linha.left(igual).trimmed().compare(nome, Qt::CaseInsensitive) == 0)
            return linha.mid(igual + 1);
    }
    return {};
}

namespace {
// Statements prepared on a connection that is gone cannot be freed on it; the driver says so for
// each one, which would only repeat the loss already announced. The filter is installed once and
// silences only the thread that is dropping them: two connections may be lost at the same moment.
thread_local bool calandoLiberacao = false;
QtMessageHandler anterior = nullptr;
void calarLiberacao(QtMsgType tipo, const QMessageLogContext& ctx, const QString& texto) {
    if (calandoLiberacao && texto.startsWith(QLatin1String("Unable to free statement"))) return;
    if (anterior)
        anterior(tipo, ctx, texto);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, ctx, texto)));
}
template <typename F>
void semAvisosDeLiberacao(F&& descartar) {
    static std::once_flag filtro;
    std::call_once(filtro, [] { anterior = qInstallMessageHandler(calarLiberacao); });
    calandoLiberacao = true;
    descartar();
    calandoLiberacao = false;
}

// The driver's own connection (PGconn*, sqlite3*): it changes when any component sharing the
// handle reopens it.
const void* handleNativo(const QSqlDatabase& db) {
    const QVariant v = db.isValid() && db.driver() ? db.driver()->handle() : QVariant();
    return v.isValid() ? *static_cast<const void* const*>(v.constData()) : nullptr;
}
}  // namespace

void TDatabase::Open() {
    if (conectado_) return;
    if (!recusa_.isEmpty()) throw Erro(recusa_);
    QString endereco = parametro("SERVER NAME").trimmed();
    if (endereco.isEmpty()) endereco = configuracao.urlBanco;
    UrlBanco url = UrlBanco::ler(endereco).comAutoridade(configuracao.arquivoCABanco);
    const QString usuario = parametro("USER NAME").trimmed();
    if (!usuario.isEmpty()) url.usuario = usuario;
    QString senha = parametro("PASSWORD");
    if (senha.isEmpty()) senha = configuracao.senhaBanco;

    const Backend& b = backendDe(url);
    if (entrarComoPapel)
        b.credenciaisDoPapel(url, senha, configuracao.papel, configuracao.senhaPapel);
    nomeQt_ = DatabaseName + "#" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    db_ = QSqlDatabase::addDatabase(b.driverQt(), nomeQt_);
    if (!db_.isValid()) throw Erro("Driver " + b.driverQt() + " do Qt não instalado");
    b.configurar(db_, url, senha);
    if (!db_.open()) {
        const QString erro = db::textoErro(db_.lastError(), db_);
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(nomeQt_);
        const QString porque = b.explicarFalhaConexao(url, erro);
        semPrimario_ = b.semPrimario(erro);
        throw ErroBancoDados("Não foi possível conectar ao banco " + url.texto() + ": " + erro +
                             (porque.isEmpty() ? QString() : "\n" + porque));
    }
    backend_ = &b;
    conectado_ = true;
    adotado_ = false;
    semPrimario_ = false;
    ultimaFalha_.clear();
    ++geracao_;
    nativo_ = handleNativo(db_);
    b.prepararConexao(db_);
    if (AfterConnect) AfterConnect(*this);
}

void TDatabase::adotar(const QSqlDatabase& handle) {
    if (!handle.isValid() || !handle.isOpen())
        throw Erro("A conexão recebida do programa hospedeiro não está aberta");
    const Backend& b = backendDe(handle);
    Close();
    db_ = handle;  // shares the host's physical connection and session
    b.adotarConexao(db_);
    backend_ = &b;
    conectado_ = true;
    adotado_ = true;
    recusa_.clear();
    ultimaFalha_.clear();
    perdida_ = false;
    ocupado_ = semEspaco_ = false;
    ++geracao_;
    nativo_ = handleNativo(db_);
}

void TDatabase::Close() {
    if (!conectado_) return;
    descartarPreparadas();
    if (adotado_) {
        db_ = QSqlDatabase();  // drops our reference only; the host's session stays open
    } else {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(nomeQt_);
    }
    conectado_ = false;
    adotado_ = false;
    perdida_ = false;
    ocupado_ = semEspaco_ = false;
    backend_ = nullptr;
}

QSqlDatabase& TDatabase::conexao() {
    if (perdida_) throw ConexaoPerdida(motivoPerda_);
    if (!conectado_) Open();
    return db_;
}

const Backend& TDatabase::backend() {
    conexao();
    return *backend_;
}

void executarNaConexao(QSqlDatabase& conexao, const QString& sql) {
    QSqlQuery q(conexao);
    if (!q.exec(sql)) throw ErroBancoDados(textoErro(q.lastError(), conexao));
}

QString textoErro(const QSqlError& erro, const QSqlDatabase& conexao) {
    QString texto = erro.text().trimmed();
    if (texto.isEmpty()) texto = conexao.lastError().text().trimmed();
    if (!texto.isEmpty()) return texto;
    if (!conexao.isOpen()) return QStringLiteral("A conexão com o banco de dados não está aberta.");
    if (!erro.nativeErrorCode().isEmpty())
        return "O banco de dados recusou a operação (código " + erro.nativeErrorCode() + ").";
    return QStringLiteral("O banco de dados recusou a operação sem dizer o motivo.");
}

QString TDatabase::textoErro(const QSqlError& erro) {
    QString texto = erro.text().trimmed();
    if (texto.isEmpty()) texto = db_.lastError().text().trimmed();
    if (!texto.isEmpty()) {
        // A driver may close the connection only after the failure that lost it has been read.
        ultimaFalha_ = texto;
        return texto;
    }
    if (!conectado_ || db_.isOpen()) return db::textoErro(erro, db_);
    return "A conexão com o banco de dados não está aberta" +
           (ultimaFalha_.isEmpty() ? QString(".") : "; a última falha foi: " + ultimaFalha_);
}

QString TDatabase::destino() const {
    if (db_.isValid() && db_.driverName() == QStringLiteral("QSQLITE")) return db_.databaseName();
    // The server of the open connection, once one of the URL's has answered.
    const QString servidor =
        db_.isValid() && backend_ ? backend_->servidorConectado(db_) : QString();
    if (!servidor.isEmpty()) return servidor + "/" + db_.databaseName();
    try {
        const UrlBanco url = urlBanco();
        if (url.tipo == UrlBanco::Tipo::SQLite) return url.caminho;
        QStringList servidores;
        for (const ServidorBanco& s : url.servidores) servidores << s.texto();
        return servidores.join(',') + "/" + url.banco;
    } catch (const std::exception&) {
        return DatabaseName;
    }
}

UrlBanco TDatabase::urlBanco() const {
    QString endereco = parametro("SERVER NAME").trimmed();
    if (endereco.isEmpty()) endereco = configuracao.urlBanco;
    return UrlBanco::ler(endereco);
}

QList<ServidorBanco> TDatabase::servidoresRede() const {
    QList<ServidorBanco> r;
    try {
        const UrlBanco url = urlBanco();
        for (const ServidorBanco& s : url.servidores)
            if (!s.host.startsWith('/')) r << s;
    } catch (const std::exception&) {
    }
    return r;
}

void TDatabase::verificarFalha(const QString& erro, const QString& codigo) {
    if (perdida_) throw ConexaoPerdida(motivoPerda_);
    if (!conectado_ || !backend_) return;
    const bool semEspaco = backend_->semEspaco(erro, codigo);
    if (semEspaco || backend_->ocupado(erro, codigo)) {
        db_.rollback();  // what the caller began is given up: nothing of it is kept
        (semEspaco ? semEspaco_ : ocupado_) = true;
    } else if (backend_->conexaoViva(db_, codigo)) {
        return;
    }
    marcarPerdida(erro);
    throw ConexaoPerdida(motivoPerda_);
}

void TDatabase::marcarPerdida(const QString& motivo) {
    perdida_ = true;
    const QString erro = motivo.trimmed().isEmpty() ? QStringLiteral("conexão encerrada") : motivo;
    motivoPerda_ = destino() + ": " + erro.simplified();
    // Each statement is dropped now, while the dead connection cannot run anything: freed later
    // on the reopened connection, inside a transaction, the failure would abort that transaction.
    {
        QMutexLocker trava(&mutexConsultas_);
        semAvisosDeLiberacao([this] {
            for (TQuery* q : std::as_const(consultas_)) q->q_.reset();
            preparadas_.clear();
        });
    }
    emit sinais_.perdida(motivoPerda_);
}

void TDatabase::reabrir() {
    if (!adotado_) {
        Close();
        Open();  // the same parameters, search path and AfterConnect as at the start
        return;
    }
    // The host's connection: the same handle and parameters, opened again, and the set-up the
    // host ran on it, which the new session no longer has.
    descartarPreparadas();
    db_.close();
    if (!db_.open()) {
        const QString erro = db::textoErro(db_.lastError(), db_);
        QString porque;
        try {
            porque = backend_->explicarFalhaConexao(urlBanco(), erro);
        } catch (const std::exception&) {
        }
        throw ErroBancoDados(erro + (porque.isEmpty() ? QString() : "\n" + porque));
    }
    ultimaFalha_.clear();
    ++geracao_;
    nativo_ = handleNativo(db_);
    backend_->prepararConexao(db_);
    if (AfterConnect) AfterConnect(*this);
}

bool TDatabase::reconectar(QString* recusa) {
    if (!perdida_) return true;
    if (ocupado_ || semEspaco_) {
        // The same connection, once the other process has let go or the disk has room.
        if (!(ocupado_ ? backend_->livre(db_) : backend_->comEspaco(db_))) return false;
        perdida_ = ocupado_ = semEspaco_ = false;
        emit sinais_.restabelecida();
        return true;
    }
    perdida_ = false;  // the set-up runs its statements on the new connection
    bool aberta = false;
    try {
        reabrir();
        aberta = true;
        if (AoReconectar) AoReconectar(*this);
    } catch (const std::exception& e) {
        const auto* erro = dynamic_cast<const Erro*>(&e);
        const QString texto = (erro ? erro->mensagem() : QString::fromUtf8(e.what())).trimmed();
        if (aberta && recusa) *recusa = texto;
        if (!adotado_) Close();
        perdida_ = true;
        if (adotado_) semPrimario_ = backend_->semPrimario(texto);
        motivoPerda_ = destino() + ": " + texto.simplified();
        return false;
    }
    semPrimario_ = false;
    emit sinais_.restabelecida();
    return true;
}

namespace {
// A program that builds statements from varying text keeps at most this many prepared.
constexpr int kMaxPreparadas = 200;
}  // namespace

std::shared_ptr<QSqlQuery> TDatabase::preparada(const QString& sql) {
    QMutexLocker trava(&mutexConsultas_);
    return preparadas_.value(sql);
}

void TDatabase::guardarPreparada(const QString& sql, const std::shared_ptr<QSqlQuery>& q) {
    QMutexLocker trava(&mutexConsultas_);
    if (preparadas_.size() >= kMaxPreparadas) preparadas_.clear();
    preparadas_.insert(sql, q);
}

void TDatabase::descartarPreparada(const QString& sql) {
    QMutexLocker trava(&mutexConsultas_);
    preparadas_.remove(sql);
}

void TDatabase::descartarPreparadas() {
    QMutexLocker trava(&mutexConsultas_);
    // A component sharing the handle (the library on the host's session) reopened it: what was
    // prepared here went with the old session and cannot be freed on the new one.
    if (conectado_ && handleNativo(db_) != nativo_)
        return semAvisosDeLiberacao([this] {
            for (TQuery* q : std::as_const(consultas_)) q->q_.reset();
            preparadas_.clear();
        });
    preparadas_.clear();
}

Sessao& Sessao::padrao() {
    static Sessao s;
    return s;
}

void Sessao::registrar(TDatabase* db) {
    QMutexLocker trava(&mutex_);
    if (!bancos_.contains(db)) bancos_.prepend(db);
}

void Sessao::remover(TDatabase* db) {
    QMutexLocker trava(&mutex_);
    bancos_.removeAll(db);
}

TDatabase& Sessao::database(const QString& alias) {
    QMutexLocker trava(&mutex_);
    TDatabase* outroThread = nullptr;
    for (TDatabase* d : bancos_) {
        if (d->DatabaseName.compare(alias, Qt::CaseInsensitive) != 0) continue;
        if (d->threadDono() == QThread::currentThread()) return *d;
        if (!outroThread) outroThread = d;
    }
    if (outroThread) return *outroThread;
    throw Erro("Banco de dados \"" + alias + "\" não encontrado");
}

namespace {
QString textoErrno() { return QString::fromLocal8Bit(std::strerror(errno)); }
}  // namespace

void criarPastaPlanta(const QString& pasta) {
    const QString absoluta = QDir::cleanPath(QDir(pasta).absolutePath());
    if (QFileInfo(absoluta).isDir()) return;
    const QString acima = QFileInfo(absoluta).path();
    if (acima != absoluta) criarPastaPlanta(acima);
    const QByteArray nome = QFile::encodeName(absoluta);
    if (::mkdir(nome.constData(), 0750) == 0) {
        ::chmod(nome.constData(), 0750);  // the umask may have taken bits away
    } else if (errno != EEXIST) {
        throw Erro("Não foi possível criar a pasta do banco " + absoluta + ": " + textoErrno());
    }
}

void criarArquivoPlanta(const QString& arquivo) {
    const QByteArray nome = QFile::encodeName(arquivo);
    const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0640);
    if (fd < 0) {
        if (errno == EEXIST) return;
        throw Erro("Não foi possível criar o arquivo do banco " + arquivo + ": " + textoErrno());
    }
    ::fchmod(fd, 0640);
    ::close(fd);
}

}  // namespace pesagem::db

#include "conexao.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSqlError>
#include <QThread>
#include <QUuid>
#include <cerrno>
#include <cstring>

#include "backend.h"
#include "erros.h"
#include "url.h"

namespace pesagem::db {

TDatabase::TDatabase(QString alias)
    : DatabaseName(std::move(alias)), thread_(QThread::currentThread()) {}

TDatabase::~TDatabase() {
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

void TDatabase::Open() {
    if (conectado_) return;
    if (!recusa_.isEmpty()) throw Erro(recusa_);
    QString endereco = parametro("SERVER NAME").trimmed();
    if (endereco.isEmpty()) endereco = configuracao.urlBanco;
    UrlBanco url = UrlBanco::ler(endereco);
    const QString usuario = parametro("USER NAME").trimmed();
    if (!usuario.isEmpty()) url.usuario = usuario;
    QString senha = parametro("PASSWORD");
    if (senha.isEmpty()) senha = configuracao.senhaBanco;

    const Backend& b = backendDe(url);
    if (entrarComoPapel) b.credenciaisDoPapel(url, senha, configuracao.papel, configuracao.senhaPapel);
    nomeQt_ = DatabaseName + "#" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    db_ = QSqlDatabase::addDatabase(b.driverQt(), nomeQt_);
    if (!db_.isValid()) throw Erro("Driver " + b.driverQt() + " do Qt não instalado");
    b.configurar(db_, url, senha);
    if (!db_.open()) {
        const QString erro = db::textoErro(db_.lastError(), db_);
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(nomeQt_);
        throw ErroBancoDados("Não foi possível conectar ao banco " + url.texto() + ": " + erro);
    }
    backend_ = &b;
    conectado_ = true;
    adotado_ = false;
    ultimaFalha_.clear();
    ++geracao_;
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
    ++geracao_;
}

void TDatabase::Close() {
    if (!conectado_) return;
    if (adotado_) {
        db_ = QSqlDatabase();  // drops our reference only; the host's session stays open
    } else {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(nomeQt_);
    }
    conectado_ = false;
    adotado_ = false;
    backend_ = nullptr;
}

QSqlDatabase& TDatabase::conexao() {
    if (!conectado_) Open();
    return db_;
}

const Backend& TDatabase::backend() {
    conexao();
    return *backend_;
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

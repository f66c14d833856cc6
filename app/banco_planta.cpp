/*
 * Opens an existing plant database in two stages: a bare connection that reads the schema version,
 * then the session set-up once that version is accepted. A failure to connect or to read the
 * version leaves as one Erro, which joins the database's own message with a cause drawn from the
 * file's state on disk or from the wording of the error.
 */
#include "banco_planta.h"

#include <unistd.h>

#include <QFileInfo>

#include "backend.h"
#include "conexao.h"
#include "data_module.h"
#include "erros.h"
#include "esquema.h"
#include "textos.h"
#include "url.h"

namespace pesagem::programa {

namespace {
// Nine characters in the order ls -l shows them, without the file type: mode 640 gives rw-r-----.
QString permissoes(const QFileInfo& f) {
    const QFile::Permissions p = f.permissions();
    QString t;
    for (auto [bit, c] : {std::pair{QFile::ReadOwner, 'r'},
                          {QFile::WriteOwner, 'w'},
                          {QFile::ExeOwner, 'x'},
                          {QFile::ReadGroup, 'r'},
                          {QFile::WriteGroup, 'w'},
                          {QFile::ExeGroup, 'x'},
                          {QFile::ReadOther, 'r'},
                          {QFile::WriteOther, 'w'},
                          {QFile::ExeOther, 'x'}})
        t += p.testFlag(bit) ? QChar(c) : QChar('-');
    return t;
}

}  // namespace

// A URL with a file path is judged by the disk first and the error text second, so a permission
// problem is reported ahead of a lock, and the server phrases further down are not tried for it.
QString causaFalhaPlanta(const db::UrlBanco& url, const QString& erro) {
    if (!url.caminho.isEmpty()) {
        const QFileInfo arquivo(url.caminho), pasta(QFileInfo(url.caminho).absolutePath());
        const QString usuario = qEnvironmentVariable("USER", QString::number(getuid()));
        // The file is tried before its folder and a missing one is passed over. For an ordinary
        // user, another owner's file with rw-r--r-- is named here even if the folder is closed as
        // well.
        for (const QFileInfo& f : {arquivo, pasta})
            if (f.exists() && (!f.isReadable() || !f.isWritable()))
                return Textos::tr(
                           "%1 pertence a %2:%3 com as permissões %4, e o usuário %5 precisa ler "
                           "e gravar o arquivo da planta e a sua pasta (onde ficam o diário e as "
                           "sequências). Ajuste o dono ou as permissões (chown, chmod) ou rode a "
                           "estação como o dono.")
                    .arg(f.absoluteFilePath(), f.owner(), f.group(), permissoes(f), usuario);
        if (erro.contains("locked", Qt::CaseInsensitive))
            return Textos::tr(
                       "Outro processo mantém o arquivo da planta travado; espere que ele "
                       "termine (fuser %1 diz qual).")
                .arg(url.caminho);
        return {};
    }
    // The phrases are matched with their case, unlike the lock test above. An error with none of
    // them, such as a bare "password authentication failed", gets the empty answer.
    if (erro.contains("Connection refused") || erro.contains("could not connect") ||
        erro.contains("timeout expired") || erro.contains("could not translate host")) {
        QStringList servidores;
        for (const db::ServidorBanco& s : url.servidores) servidores << s.texto();
        return Textos::tr(
                   "O servidor PostgreSQL em %1 não responde: confira se ele está rodando "
                   "(systemctl status postgresql) e se o endereço e a porta estão certos.")
            .arg(servidores.join(", "));
    }
    return {};
}

void abrirBancoDaPlanta(db::TDatabase& banco, const db::UrlBanco& url) {
    const QString criar = "pesagem-abate init-db --database " + url.texto();
    // SQLite by default creates a missing file on opening it, so existence is asked before Open.
    if (!db::backendDe(url).existe(url))
        throw Erro(
            Textos::tr("O banco de dados %1 não existe. Crie-o com: %2").arg(url.texto(), criar));
    // The schema is looked at before the session set-up, which needs the plant's routines.
    int versao = 0;
    try {
        // A handler set by the caller is dropped here, and stays dropped if the opening or the
        // version check fails.
        banco.AfterConnect = nullptr;
        banco.Open();
        // Kept inside the try because SQLite may open a file that is no database and complain only
        // at the first read; that error then gets the same explanation.
        versao = db::versaoEsquemaBanco(banco);
    } catch (const ErroBancoDados& e) {
        QString texto =
            Textos::tr("O banco de dados %1 não pôde ser aberto como banco da planta: %2")
                .arg(url.texto(), e.mensagem());
        // A refused certificate or a standby not yet promoted is explained by the error itself.
        if (db::backendDe(url).explicarFalhaConexao(url, e.mensagem()).isEmpty()) {
            const QString porque = causaFalhaPlanta(url, e.mensagem());
            texto += "\n" + (porque.isEmpty()
                                 ? Textos::tr("Confira o endereço; para criar um banco novo da "
                                              "planta: %1")
                                       .arg(criar)
                                 : porque);
        }
        throw Erro(texto);
    }
    const QString problema = db::problemaVersaoEsquema(url.texto(), versao);
    if (!problema.isEmpty()) throw Erro(problema);
    // The handler serves later connections. This one is already open, so its set-up is called
    // directly, outside the catch above: an error from it reaches the caller as thrown.
    banco.AfterConnect = [](db::TDatabase& c) { configurarSessao(c); };
    configurarSessao(banco);
}

}  // namespace pesagem::programa

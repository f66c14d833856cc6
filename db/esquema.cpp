/*
 * Translates the embedded schema description into SQL for one backend and brings a database up to
 * it. The description is parsed afresh on each call into a map from version to statements, and
 * both the program's version and the pending upgrades are read from that map. An upgrade compares
 * the map with the version table, runs the missing versions, then replaces routines and grants
 * rights before it commits. The version checks compare the same two numbers and only produce a
 * message or throw.
 */
#include "esquema.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include "backend.h"
#include "conexao.h"
#include "erros.h"
#include "texto_oracle.h"
#include "transacao.h"

namespace pesagem::db {

namespace {

const QString kTabelaVersao = QStringLiteral("telum.versao_esquema");

// "TEXTO(40)" gives Texto with tamanho 40; "DATA" has no size, so the empty capture becomes 0.
// Lower case does not match, leaves base empty and ends in the throw.
TipoColuna tipoDe(const QString& t, int& tamanho) {
    static const QRegularExpression re("^([A-Z]+)(?:\\((\\d+)\\))?$");
    const auto m = re.match(t);
    tamanho = m.captured(2).toInt();
    const QString base = m.captured(1);
    if (base == "ID") return TipoColuna::Id;
    if (base == "INT") return TipoColuna::Int;
    if (base == "NUM") return TipoColuna::Num;
    if (base == "PESO") return TipoColuna::Peso;
    if (base == "FLAG") return TipoColuna::Flag;
    if (base == "TEXTO") return TipoColuna::Texto;
    if (base == "CLOB") return TipoColuna::Clob;
    if (base == "DATA") return TipoColuna::Data;
    if (base == "DATAHORA") return TipoColuna::DataHora;
    throw Erro("Tipo de coluna desconhecido no esquema: " + t);
}

struct ColunaTexto {
    QString tabela, coluna;
    TipoColuna tipo;
    int tamanho;
};

// Statements written for each backend, in resumo_dia_PostgreSQL.sql, resumo_dia_SQLite.sql...,
// separated by lines "--;;".
QStringList instrucoesArquivo(const Backend& b, const QString& nome) {
    QFile f(":/pesagem/db/" + nome + "_" + b.nome() + ".sql");
    if (!f.open(QIODevice::ReadOnly)) throw Erro("Instruções " + nome + " ausentes do programa");
    QStringList l;
    // A separator at the end of the file leaves a blank piece, which must not reach the database
    // as a statement.
    for (const QString& s : QString::fromUtf8(f.readAll()).split("--;;"))
        if (!s.trimmed().isEmpty()) l << s.trimmed();
    return l;
}

// The schema description, by version, turned into statements for one backend.
QMap<int, QStringList> lerEsquema(const Backend& b) {
    inicializarRecursosDb();
    QFile f(":/pesagem/db/esquema.txt");
    if (!f.open(QIODevice::ReadOnly)) throw Erro("Descrição do esquema ausente do programa");
    // QMap iterates by ascending key: lastKey() is the newest version, and upgrades run oldest
    // first.
    QMap<int, QStringList> versoes;
    int versao = 0;
    QString tabela;
    QStringList colunas;
    QList<ColunaTexto> textos;  // every text column so far, for colacao_binaria
    // Columns arrive one line at a time, so a table is emitted only when the next unindented line
    // or the end of the file shows it is complete. With no table open it emits nothing.
    auto fecharTabela = [&] {
        if (!tabela.isEmpty())
            versoes[versao] << "CREATE TABLE IF NOT EXISTS " + b.nomeTabela(tabela) + " (" +
                                   colunas.join(", ") + ")";
        tabela.clear();
        colunas.clear();
    };
    // Takes the name, the type and an optional "pk": "id ID pk" becomes "id bigint PRIMARY KEY" on
    // PostgreSQL. It also records text columns, for new tables and added columns alike.
    auto coluna = [&](const QString& daTabela, const QStringList& p) {
        int tamanho = 0;
        const TipoColuna t = tipoDe(p[1], tamanho);
        if (t == TipoColuna::Texto || t == TipoColuna::Clob)
            textos << ColunaTexto{daTabela, p[0], t, tamanho};
        return p[0] + " " + b.tipo(t, tamanho) + (p.value(2) == "pk" ? " PRIMARY KEY" : "");
    };
    for (const QString& linhaBruta : QString::fromUtf8(f.readAll()).split('\n')) {
        const QString linha = linhaBruta.section('#', 0, 0);
        if (linha.trimmed().isEmpty()) continue;
        // Must look at the raw line, since simplified() strips the indentation. Only a space marks
        // a column; a line starting with a tab is read as a directive.
        const bool recuada = linha.startsWith(' ');
        const QStringList p = linha.simplified().split(' ');
        if (recuada) {
            colunas << coluna(tabela, p);
            continue;
        }
        // Runs before versao can change, so the finished table lands in the version that declared
        // it.
        fecharTabela();
        if (p[0] == "versao") {
            versao = p[1].toInt();
        } else if (p[0] == "tabela") {
            tabela = p[1];
        } else if (p[0] == "indice" || p[0] == "indice_unico") {
            // Cut from the unsplit line because the list may hold spaces: "indice ix telum.t (a,
            // b)" keeps "(a, b)" whole, where p[3] would be only "(a,".
            const QString cols = linha.mid(linha.indexOf('('));
            versoes[versao] << QString(p[0] == "indice" ? "CREATE INDEX" : "CREATE UNIQUE INDEX") +
                                   " IF NOT EXISTS " + p[1] + " ON " + b.nomeTabela(p[2]) + " " +
                                   cols;
        } else if (p[0] == "sequencia") {
            versoes[versao] << b.criarSequencia(p[1]);
        } else if (p[0] == "coluna") {
            // p.mid(2) drops the directive and the table, leaving name and type as in an indented
            // line. The statement has no IF NOT EXISTS, so it relies on the recorded version to
            // run only once.
            versoes[versao] << "ALTER TABLE " + b.nomeTabela(p[1]) + " ADD COLUMN " +
                                   coluna(p[1], p.mid(2));
        } else if (p[0] == "remover_indice") {
            versoes[versao] << "DROP INDEX IF EXISTS " + b.nomeTabela(p[1]);
        } else if (p[0] == "remover") {
            versoes[versao] << "DROP TABLE IF EXISTS " + b.nomeTabela(p[1]);
            // Otherwise a later colacao_binaria would alter a table that was already dropped.
            textos.removeIf([&](const ColunaTexto& c) { return c.tabela == p[1]; });
        } else if (p[0] == "sql") {
            versoes[versao] << instrucoesArquivo(b, p[1]);
        } else if (p[0] == "colacao_binaria") {
            // Covers the text columns declared above this line, in earlier versions too; those
            // added further down are not touched.
            for (const ColunaTexto& c : textos)
                versoes[versao] << b.colacaoBinaria(b.nomeTabela(c.tabela), c.coluna, c.tipo,
                                                    c.tamanho);
        } else {
            throw Erro("Linha inválida na descrição do esquema: " + linha);
        }
    }
    // No further line follows to close the last table.
    fecharTabela();
    return versoes;
}

void executarInstrucao(QSqlDatabase& c, const QString& sql) {
    QSqlQuery q(c);
    if (!q.exec(sql)) throw ErroBancoDados(q.lastError().text() + "\n" + sql);
}

}  // namespace

// The arg() calls with several strings fill all markers in one pass, so a "%2" inside the url is
// not mistaken for a marker.
QString problemaVersaoEsquema(const QString& url, int versao) {
    const int programa = versaoEsquemaPrograma();
    const QString criar = "pesagem-abate init-db --database " + url;
    if (versao == 0)
        return QCoreApplication::translate(
                   "pesagem::db::Esquema",
                   "O banco de dados %1 não tem o esquema da planta. Crie-o com: %2")
            .arg(url, criar);
    if (versao < programa)
        return QCoreApplication::translate(
                   "pesagem::db::Esquema",
                   "O banco de dados %1 está na versão %2 do esquema, mais antiga que a deste "
                   "programa (%3). Atualize-o com: %4")
            .arg(url, QString::number(versao), QString::number(programa), criar);
    if (versao > programa)
        return QCoreApplication::translate(
                   "pesagem::db::Esquema",
                   "O banco de dados %1 está na versão %2 do esquema, mais nova que a deste "
                   "programa (%3). Atualize o programa.")
            .arg(url, QString::number(versao), QString::number(programa));
    return {};
}

void exigirVersaoEsquema(TDatabase& db) {
    const QString problema = problemaVersaoEsquema(db.urlBanco().texto(), versaoEsquemaBanco(db));
    if (!problema.isEmpty()) throw Erro(problema);
}

int versaoEsquemaPrograma() {
    // Any backend serves here: version numbers come from the description, and a directive creates
    // its version's key even when the backend returns no statements for it.
    const auto versoes = lerEsquema(backendDe(UrlBanco{}));
    return versoes.isEmpty() ? 0 : versoes.lastKey();
}

QStringList instrucoesVersao(TDatabase& db, int versao) {
    return lerEsquema(db.backend()).value(versao);
}

void criarTabelaSessao(TDatabase& db) {
    const Backend& b = db.backend();
    QSqlDatabase& c = db.conexao();
    executarInstrucao(c, "CREATE TEMPORARY TABLE IF NOT EXISTS telum_session (name " +
                             b.tipo(TipoColuna::Texto, 200) + ", c_value " +
                             b.tipo(TipoColuna::Texto, 4000) + ", n_value " +
                             b.tipo(TipoColuna::Num, 0) + ")");
}

int versaoEsquemaBanco(TDatabase& db) {
    const Backend& b = db.backend();
    QSqlDatabase& c = db.conexao();
    // Querying a missing table would raise an error, while a database without the schema is an
    // ordinary answer here.
    if (!b.tabelaExiste(c, kTabelaVersao)) return 0;
    QSqlQuery q(c);
    if (!q.exec("SELECT MAX(versao) FROM " + b.nomeTabela(kTabelaVersao)) || !q.next())
        throw ErroBancoDados(q.lastError().text());
    // MAX over an empty table is NULL, which toInt() turns into 0, the same as no schema.
    return q.value(0).toInt();
}

QStringList criarOuAtualizarEsquema(TDatabase& db, const QString& papel, const QString& senhaPapel,
                                    int ateVersao) {
    const Backend& b = db.backend();
    const auto versoes = lerEsquema(b);
    const int programa = versoes.isEmpty() ? 0 : versoes.lastKey();
    const int atual = versaoEsquemaBanco(db);
    if (atual > programa)
        throw Erro(QString("O banco de dados está na versão %1 do esquema, mais nova que a deste "
                           "programa (%2). Atualize o programa.")
                       .arg(atual)
                       .arg(programa));
    // Checked before the transaction opens, so a refused password leaves the database untouched.
    b.exigirSenhaPapel(papel, senhaPapel);

    QSqlDatabase& c = db.conexao();
    Transacao t(db);
    // On PostgreSQL this creates the schemas, and the version table below needs telum to exist.
    for (const QString& s : b.preparacaoEsquema()) executarInstrucao(c, s);
    executarInstrucao(c, "CREATE TABLE IF NOT EXISTS " + b.nomeTabela(kTabelaVersao) + " (versao " +
                             b.tipo(TipoColuna::Int, 0) + " PRIMARY KEY, aplicada_em " +
                             b.tipo(TipoColuna::DataHora, 0) + ")");
    for (auto it = versoes.begin(); it != versoes.end(); ++it) {
        // With the database at 3 and ateVersao 5, versions 4 and 5 run. Each one's row is inserted
        // right after its statements, in the same transaction.
        if (it.key() <= atual || it.key() > ateVersao) continue;
        for (const QString& s : it.value()) executarInstrucao(c, s);
        QSqlQuery q(c);
        q.prepare("INSERT INTO " + b.nomeTabela(kTabelaVersao) +
                  " (versao, aplicada_em) VALUES (?, ?)");
        q.addBindValue(it.key());
        q.addBindValue(Backend::paraBanco(QDateTime::currentDateTime()));
        if (!q.exec()) throw ErroBancoDados(q.lastError().text());
    }
    // Runs even when no version was pending, so changed routines reach a database whose tables are
    // current.
    for (const QString& s : b.rotinas()) executarInstrucao(c, s);
    // The table may be absent, for instance when ateVersao stops before the version that creates
    // it.
    if (b.tabelaExiste(c, "telum.formato_oracle"))
        for (const QString& s : instrucoesFormatoOracle(b.nomeTabela("telum.formato_oracle")))
            executarInstrucao(c, s);
    // Has to follow all creation: PostgreSQL's grants on ALL TABLES reach only objects that
    // already exist.
    b.concederPapel(c, papel, senhaPapel);
    t.commit();
    // Follows the commit because other sessions see a new role or password only then. Warnings
    // returned here do not undo the upgrade.
    return b.verificarPapel(c, papel, senhaPapel);
}

}  // namespace pesagem::db

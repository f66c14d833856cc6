/*
 * Holds the shared connection, the active language and the grid translation file. The constructor
 * gives Database1 its parameters and hooks before registering it with the session, where queries
 * find it by alias. Connecting then runs configurarSessao, which enables the role and sets the
 * formats and the company. Connections from CreateAndPrepareDatabase start from Database1's
 * settings and get the same set-up.
 */
#include "data_module.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "backend.h"
#include "consulta.h"
#include "esquema.h"

namespace pesagem {

const QStringList& TsiLangDispatcher::idiomas() {
    static const QStringList l = {"Portuguese", "Spanish", "English"};
    return l;
}

TsiLangDispatcher::TsiLangDispatcher() : traducao_(std::make_unique<TraducaoInstalada>(1)) {}

// Choosing the language already active is not skipped: its catalogue is installed again and the
// screens are retranslated.
void TsiLangDispatcher::setActiveLanguage(int numero) {
    if (numero < 1 || numero > idiomas().size()) return;
    ativo_ = numero;
    traducao_.reset();  // one catalogue of the station at a time
    traducao_ = std::make_unique<TraducaoInstalada>(numero);
    // Open screens read in the new language before the caller goes on, not at the next turn of
    // the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void TcxLocalizer::carregar(const QString& arquivo, int idioma) {
    FileName = arquivo;
    QSettings ini(arquivo, QSettings::IniFormat);
    idiomas = ini.childGroups();
    // Keeps the index within the groups found: asked for 1, a file with one group gives 0 and a
    // file with two gives 1. A file without groups gives 0 and still turns the localizer active.
    Language = idiomas.isEmpty() ? 0 : std::min(idioma, int(idiomas.size()) - 1);
    Active = true;
}

// Each entry is a NAME=value line. configurarSessao reads DEFAULT COMPANY from the connection's
// parameters.
QStringList TDataModule_Library::parametrosPadrao() {
    return {"SERVER NAME=",
            "USER NAME=",
            "PASSWORD=",
            "NET PROTOCOL=TNS",
            "OPEN MODE=READ/WRITE",
            "SCHEMA CACHE SIZE=8",
            "LANGDRIVER=BLLT1PT0",
            "SQLQRYMODE=SERVER",
            "SQLPASSTHRU MODE=SHARED AUTOCOMMIT",
            "SCHEMA CACHE TIME=-1",
            "MAX ROWS=-1",
            "BATCH COUNT=200",
            "ENABLE SCHEMA CACHE=FALSE",
            "SCHEMA CACHE DIR=",
            "ENABLE BCD=FALSE",
            "ENABLE INTEGERS=FALSE",
            "LIST SYNONYMS=NONE",
            "ROWSET SIZE=20",
            "BLOBS TO CACHE=6144",
            "BLOB SIZE=8192",
            "DEFAULT COMPANY=1"};
}

TDataModule_Library::TDataModule_Library(const QString& pastaExecutavel) {
    Database1.Params = parametrosPadrao();
    Database1.AfterConnect = [this](db::TDatabase& c) { Database1AfterConnect(c); };
    // A database that comes back holding another schema version is refused as at the start.
    Database1.AoReconectar = [](db::TDatabase& c) { db::exigirVersaoEsquema(c); };
    db::Sessao::padrao().registrar(&Database1);
    // The executable's folder can only be asked for once an application object exists; without one
    // the argument is used as it came, even if empty.
    DataModuleCreate(pastaExecutavel.isEmpty() && QCoreApplication::instance()
                         ? QCoreApplication::applicationDirPath()
                         : pastaExecutavel);
}

// The body runs before the members are destroyed, so the session drops its pointer while Database1
// is still alive.
TDataModule_Library::~TDataModule_Library() { db::Sessao::padrao().remover(&Database1); }

void TDataModule_Library::DataModuleCreate(const QString& pastaExecutavel) {
    const QString arquivo = pastaExecutavel + "/traducaodevexpress.ini";
    if (!QFileInfo::exists(arquivo)) return;  // no file: the localizer stays inactive
    cxLocalizer.carregar(arquivo, 1);
}

// The role is enabled first, so that the two calls after it run with its rights.
void configurarSessao(db::TDatabase& conexao) {
    conexao.backend().habilitarPapel(conexao.conexao(), conexao.configuracao.papel,
                                     conexao.configuracao.senhaPapel);
    db::TQuery nls(conexao, {}, "SELECT set_nls_parameters()");
    nls.ExecSQL();
    bool ok = false;
    double empresa = conexao.parametro("DEFAULT COMPANY").trimmed().toDouble(&ok);
    if (!ok) empresa = 1;
    db::TQuery e(conexao, {}, "SELECT set_empresa(:empresa)");
    e.setParam("empresa", empresa);
    e.ExecSQL();
}

void TDataModule_Library::Database1AfterConnect(db::TDatabase& conexao) {
    configurarSessao(conexao);
}

void TDataModule_Library::LocalAfterConnect(db::TDatabase& conexao) { configurarSessao(conexao); }

// Params and configuracao are copied as they stand now; later changes to Database1 do not reach
// the new connection. Its hook captures this module, which must still exist whenever that
// connection opens.
std::unique_ptr<db::TDatabase> TDataModule_Library::CreateAndPrepareDatabase(
    const QString& pNameDatabaseName) {
    auto novo = std::make_unique<db::TDatabase>(pNameDatabaseName);
    novo->Params = Database1.Params;
    novo->configuracao = Database1.configuracao;
    novo->AfterConnect = [this](db::TDatabase& c) { LocalAfterConnect(c); };
    db::Sessao::padrao().registrar(novo.get());
    return novo;
}

// Changes the company in Database1's session only. DEFAULT COMPANY keeps its value, so the next
// configurarSessao goes back to it.
void TDataModule_Library::SetEmpresa(double codigo_empresa) {
    db::TQuery q(Database1, {}, "SELECT set_empresa(:empresa)");
    q.setParam("empresa", codigo_empresa);
    q.ExecSQL();
}

}  // namespace pesagem

#pragma once
// The shared data module: the one connection Database1 under the alias "Data_Base", the session
// set-up it runs when it connects by itself, the interface-language dispatcher and the grid
// translation file.
#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>

#include "conexao.h"
#include "idioma.h"

namespace pesagem {

// Interface languages by number: 1 Portuguese, 2 Spanish, 3 English. The active language's
// translation catalogue is installed on the application, so every text shown from then on reads
// in it, and open screens translate themselves again.
class TsiLangDispatcher {
public:
    TsiLangDispatcher();
    static const QStringList& idiomas();
    int ActiveLanguage() const { return ativo_; }
    QString nomeIdiomaAtivo() const { return idiomas().value(ativo_ - 1); }
    // Numbers outside 1..3 are ignored; the active language stays.
    void setActiveLanguage(int numero);

private:
    int ativo_ = 1;
    std::unique_ptr<TraducaoInstalada> traducao_;
};

// Grid translations: inactive until a translation file is loaded.
struct TcxLocalizer {
    bool Active = false;
    QString FileName;
    int Language = 0;  // counting from 0
    QStringList idiomas;
    void carregar(const QString& arquivo, int idioma);
};

class TDataModule_Library {
public:
    // pastaExecutavel: where the host's executable lives (the translation file is looked for
    // there); registers Database1 under its alias.
    explicit TDataModule_Library(const QString& pastaExecutavel = {});
    ~TDataModule_Library();

    TsiLangDispatcher siLangDispatcher_Main;
    db::TDatabase Database1{QStringLiteral("Data_Base")};
    TcxLocalizer cxLocalizer;

    static QStringList parametrosPadrao();

    void DataModuleCreate(const QString& pastaExecutavel);
    void Database1AfterConnect(db::TDatabase& conexao);
    // A new, unconnected connection with Database1's parameters and LocalAfterConnect; the
    // caller owns it.
    std::unique_ptr<db::TDatabase> CreateAndPrepareDatabase(const QString& pNameDatabaseName);
    void LocalAfterConnect(db::TDatabase& conexao);
    void SetEmpresa(double codigo_empresa);
};

// The session set-up on a connection that opened by itself: role with its password, language
// and formats, company from DEFAULT COMPANY (1 when missing or not a number).
void configurarSessao(db::TDatabase& conexao);

}  // namespace pesagem

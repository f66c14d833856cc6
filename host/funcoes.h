#pragma once
// Shared helpers every screen uses. Their SQL runs on the connection of the alias "Data_Base".
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

class QWidget;

namespace pesagem {

QDateTime dataHoraServidor();
QString nomeEstacao();  // never fails
// The longest workstation name the plant's columns hold (parametro_balanca.estacao,
// carcaca_pesagem.nome_terminal).
constexpr int kTamanhoNomeEstacao = 60;
// Why no workstation can ever be called nome (empty when one can): the name comes from the
// variable ClientName when it has 4 characters or more and no "?" or "ÿ", else from the
// computer's name; it fits its column and is one line.
QString problemaNomeEstacao(const QString& nome);
// The user's own temporary folder: $XDG_RUNTIME_DIR/pesagem-abate, else a folder private to the
// user (0700) in the system's temporary folder. The shared /tmp is never used directly.
QString pastaTemporariaUsuario();
int empresaSessao();
QString nomeEmpresa(double codigoEmpresa);
// Table, column and key expression are fixed texts of the caller; only the key is bound.
QVariant buscarValor(const QString& tabela, const QString& coluna, const QString& expressaoChave,
                     const std::optional<QString>& condicaoExtra, const QVariant& chave);
double proximoSequencial(const QString& nomeSequencia);
void registrarUsoLayout(const QString& alias, double idLayout);
QString hexParaTexto(const QString& hexadecimal);
// Places the bar's visible controls left to right in the order of their "tag" property.
void organizarToolBar(QWidget* barra);

// Upper case of the letters a to z only, as the workstation and company names are compared.
QString maiusculasAscii(const QString& texto);

}  // namespace pesagem

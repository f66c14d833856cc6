/*
 * Keeps an editable copy of one dataset row and writes it back to a single table with a generated
 * UPDATE or INSERT. Edit or Append has to come first, as setCampo and Post throw while browsing.
 * Post picks the statement by state, runs it through executar and returns to browsing if nothing
 * was thrown. Parameters are named after columns, while their values are looked up by lower-case
 * field name.
 */
#include "update_sql.h"

#include <QStringList>

#include "conexao.h"
#include "erros.h"

namespace pesagem {

namespace {
// Keeps the WHERE parameter apart from the SET parameter of the same column, so the key itself can
// be edited: for a key ID, SET ID = :ID goes with WHERE ID = :old_ID.
const QString kPrefixoChaveAntiga = QStringLiteral("old_");
}

TUpdateSQL::TUpdateSQL(db::TDatabase& db, db::TQuery& dataset, QString nome, QString tabela,
                       QString chave, QList<Campo> modificacao, QList<Campo> insercao)
    : db_(db),
      dataset_(dataset),
      nome_(std::move(nome)),
      tabela_(std::move(tabela)),
      chave_(std::move(chave)),
      modificacao_(std::move(modificacao)),
      insercao_(std::move(insercao)) {}

// Parameters are named after the table columns, which are plain identifiers; the fields they
// come from may carry spaces and accents.
QString TUpdateSQL::ModifySQL() const {
    QStringList atribuicoes;
    for (const Campo& c : modificacao_) atribuicoes << c.coluna + " = :" + c.coluna;
    return "UPDATE " + tabela_ + " SET " + atribuicoes.join(", ") + " WHERE " + chave_ +
           " = :" + kPrefixoChaveAntiga + chave_;
}

QString TUpdateSQL::InsertSQL() const {
    QStringList colunas, params;
    for (const Campo& c : insercao_) {
        colunas << c.coluna;
        params << ':' + c.coluna;
    }
    return "INSERT INTO " + tabela_ + " (" + colunas.join(", ") + ") VALUES (" + params.join(", ") +
           ")";
}

void TUpdateSQL::Edit() {
    if (!dataset_.Active() || dataset_.Eof())
        throw Erro(dataset_.nome() + ": Cannot perform this operation on an empty dataset");
    valores_.clear();
    for (const QString& c : dataset_.campos()) valores_.insert(c.toLower(), dataset_.valor(c));
    // Taken before setCampo can change the key, so the WHERE still matches the row as it was read.
    chaveAntiga_ = dataset_.valor(chave_);
    estado_ = Estado::Edicao;
}

void TUpdateSQL::Append() {
    valores_.clear();
    chaveAntiga_ = QVariant();
    estado_ = Estado::Insercao;
}

void TUpdateSQL::Cancel() {
    valores_.clear();
    estado_ = Estado::Navegacao;
}

void TUpdateSQL::setCampo(const QString& campo, const QVariant& valor) {
    if (estado_ == Estado::Navegacao)
        throw Erro(dataset_.nome() + ": Dataset not in edit or insert mode");
    valores_.insert(campo.toLower(), valor);
}

QVariant TUpdateSQL::campo(const QString& campo) const { return campo_(campo); }

void TUpdateSQL::executar(const QString& sql, const QList<Campo>& campos, bool comChaveAntiga) {
    db::TQuery q(db_, nome_, sql);
    for (const Campo& c : campos) q.setParam(c.coluna, campo_(c.campo));
    if (comChaveAntiga) q.setParam(kPrefixoChaveAntiga + chave_, chaveAntiga_);
    q.ExecSQL();
    // Zero rows means that none matched the old key. The throw leaves Post before its change of
    // state, so the form stays in edit mode with its values.
    if (comChaveAntiga && q.linhasAfetadas() == 0) throw ErroBancoDados(nome_ + ": Update failed");
}

void TUpdateSQL::Post() {
    switch (estado_) {
        case Estado::Navegacao:
            throw Erro(dataset_.nome() + ": Dataset not in edit or insert mode");
        case Estado::Edicao:
            executar(ModifySQL(), modificacao_, true);
            break;
        case Estado::Insercao:
            executar(InsertSQL(), insercao_, false);
            break;
    }
    estado_ = Estado::Navegacao;
}

}  // namespace pesagem

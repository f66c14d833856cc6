#pragma once
// Finds the frame layouts that explain the bytes a scale sent: start character and frame length,
// the weight field and its decimals, the stability and zero markers, sequence numbers and the
// Tru-Test replies. Each candidate is checked by reading the bytes with the station's own parser.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

#include "monitor_balanca.h"
#include "parametros_periferico.h"

namespace pesagem {

struct OpcoesDeteccao {
    std::optional<double> pesoConhecido;  // kg shown on the scale during the capture
    int verificacoesRepeticao = 3;        // equal readings for stability by repetition
};

struct LayoutDetectado {
    int inicio = 0;              // INICIO_STRING: character code
    int fim = -1;                // FIM_STRING: code of the frame's last character, -1 if it varies
    int tamanho = 0;             // TAMANHO_BUFFER: characters after the start character
    int protocolo = 0;           // PROTOCOLO_CAPTURA_PESO: 2 = Tru-Test replies
    int posicaoPeso = 0;         // POSICOES_PESO
    int tamanhoPeso = 0;         // TAMANHO_STRING
    int decimais = 0;            // NUMERO_DECIMAIS
    bool decimaisCertos = true;  // false: guessed, the capture could not decide
    int estabilizacao = 1;       // UTILIZA_ESTABILIZACAO_BALANCA: 1 character, 0 repetition
    int posicaoEstab = 0;        // POSICOES_ESTAB
    QString caracterEstab;       // CARACTER_ESTAB
    int posicaoByteEstab = 0;    // POSICAO_BYTE_ESTAB: stability as a bit of this byte; 0 none
    int mascaraBitEstab = 0;     // MASCARA_BIT_ESTAB
    bool bitMovimento = false;   // BIT_ESTAB_MOVIMENTO: the bit set means moving
    QString caracterZero;        // CARACTER_ZERADA, where the frames carry one
    int verificacoes = 0;        // QUANTIDADE_VERIFICACAO_PESO
    int formaEnvio = 0;          // FORMA_ENVIO_PESO: 1 = one frame per weighing, numbered
    int posicaoSequencia = 0;    // POSICAO_INICIO_SEQ_PESAGEM
    int tamanhoSequencia = 0;    // TAMANHO_SEQ_PESAGEM (the number and its blank)

    double pontuacao = 0;           // higher explains the capture better
    int quadros = 0;                // frames the parser cut from the capture
    int lidos = 0;                  // of which it read a weight
    QStringList falta;              // what it would take to decide
    QList<LeituraQuadro> leituras;  // the capture as the station reads it with this layout

    // The station parameters with this layout in place of base's frame fields.
    TParametrizacaoPeriferico aplicadoA(const TParametrizacaoPeriferico& base) const;
    // Column name and value, as the workstation's parameter rows hold them.
    QList<QPair<QString, QVariant>> colunas() const;
    QString descricao() const;  // one line: start, length, weight, stability
};

// Best first; empty when nothing in the bytes repeats like frames.
std::vector<LayoutDetectado> detectarLayouts(const QByteArray& bytes, const OpcoesDeteccao& opcoes);

// The columns that only the scale item (PARAMETRO_BALANCA_ITEM) holds.
bool colunaSoDoItem(const QString& coluna);

}  // namespace pesagem

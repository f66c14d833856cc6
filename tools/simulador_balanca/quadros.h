#pragma once
// The frames an indicator sends, in the layouts the station can read.
#include <QByteArray>
#include <QString>

namespace simulador {

enum class Formato { Generico, Repeticao, Sequencia, TruTest };

struct Layout {
    Formato formato = Formato::Generico;
    int caracterInicio = 2;  // STX
    int tamanho = 12;        // characters after the start character (generic and repetition)
    int posicaoPeso = 2;     // 1-based, after the start character
    int tamanhoPeso = 6;
    int decimais = 1;
    int posicaoEstab = 1;
    char caracterEstavel = 'E';
    char caracterMovimento = 'M';
    int posicaoSequencia = 1;  // sequence mode: the number, a blank, then the weight
    int tamanhoSequencia = 5;
};

// One frame, start character included. Sequence numbers matter only in sequence mode.
QByteArray montarQuadro(const Layout& l, double peso, bool estavel, int sequencia);
// Length after the start character (what the station's TAMANHO_BUFFER must say).
int tamanhoQuadro(const Layout& l);
// Where the station finds the weight in this layout (POSICOES_PESO).
int posicaoPesoEfetiva(const Layout& l);
// A line that tells how to parametrise the station for this layout.
QString descreverLayout(const Layout& l);
QString textoPeso(double peso, int decimais);

}  // namespace simulador

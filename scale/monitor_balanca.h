#pragma once
// What the station reads from the bytes a scale sends, frame by frame: the commissioning tools
// cut and read with the station's own parser, configured as the weighing screen configures it.
#include <QByteArray>
#include <QList>
#include <QString>

#include "balanca.h"
#include "parametros_periferico.h"

namespace pesagem {

// The parser's properties from the station parameters, as the screen sets them when it shows.
void configurarParser(TBalanca& parser, const TParametrizacaoPeriferico& p);

struct LeituraQuadro {
    QString quadro;           // as cut, without its start character
    bool processado = false;  // the parser produced a weight the station would use
    double peso = 0;
    bool estavel = false;
    bool zero() const { return processado && peso == 0; }
};

// A parser of its own fed with received bytes; the frames the station's link would hand on
// (a serial link drops frames of blanks only) and what the parser read from each.
class LeitorQuadros {
public:
    LeitorQuadros(const TParametrizacaoPeriferico& p, bool serial);
    QList<LeituraQuadro> receber(const QByteArray& bytes);
    // One frame the link handed on, read as the weighing routine reads it.
    static LeituraQuadro ler(TBalanca& parser, const QString& quadro);

private:
    TBalanca parser_;
    bool serial_;
};

}  // namespace pesagem

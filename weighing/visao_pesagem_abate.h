#pragma once
// The slaughter-line carcass weighing screen.
#include "formulario_base.h"

namespace pesagem {

class TF_PesagemAbateNovo : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_PesagemAbateNovo(QWidget* dono = nullptr);
};

}  // namespace pesagem

// Written by Textos/generar/tabla.py from Textos/generar/ventanas.csv; do not edit.
#pragma once

#include "shell/fichas/FichaElemento.h"

// One class per element; each is its layout under FichaElemento.

class FormH : public FichaElemento<FormH>
{
    Q_OBJECT
};

class FormHe : public FichaElemento<FormHe>
{
    Q_OBJECT
};

class FormLi : public FichaElemento<FormLi>
{
    Q_OBJECT
};

class FormBe : public FichaElemento<FormBe>
{
    Q_OBJECT
};

class FormB : public FichaElemento<FormB>
{
    Q_OBJECT
};

class FormC : public FichaElemento<FormC>
{
    Q_OBJECT
};

class FormN : public FichaElemento<FormN>
{
    Q_OBJECT
};

class FormO : public FichaElemento<FormO>
{
    Q_OBJECT
};

class FormF : public FichaElemento<FormF>
{
    Q_OBJECT
};

class FormNe : public FichaElemento<FormNe>
{
    Q_OBJECT
};

class FormNa : public FichaElemento<FormNa>
{
    Q_OBJECT
};

class FormMg : public FichaElemento<FormMg>
{
    Q_OBJECT
};

class FormAl : public FichaElemento<FormAl>
{
    Q_OBJECT
};

class FormSi : public FichaElemento<FormSi>
{
    Q_OBJECT
};

class FormP : public FichaElemento<FormP>
{
    Q_OBJECT
};

class FormS : public FichaElemento<FormS>
{
    Q_OBJECT
};

class FormCl : public FichaElemento<FormCl>
{
    Q_OBJECT
};

class FormAr : public FichaElemento<FormAr>
{
    Q_OBJECT
};

class FormK : public FichaElemento<FormK>
{
    Q_OBJECT
};

class FormCa : public FichaElemento<FormCa>
{
    Q_OBJECT
};

class FormSc : public FichaElemento<FormSc>
{
    Q_OBJECT
};

class FormTi : public FichaElemento<FormTi>
{
    Q_OBJECT
};

class FormV : public FichaElemento<FormV>
{
    Q_OBJECT
};

class FormCr : public FichaElemento<FormCr>
{
    Q_OBJECT
};

class FormMn : public FichaElemento<FormMn>
{
    Q_OBJECT
};

class FormFe : public FichaElemento<FormFe>
{
    Q_OBJECT
};

class FormCo : public FichaElemento<FormCo>
{
    Q_OBJECT
};

class FormNi : public FichaElemento<FormNi>
{
    Q_OBJECT
};

class FormCu : public FichaElemento<FormCu>
{
    Q_OBJECT
};

class FormZn : public FichaElemento<FormZn>
{
    Q_OBJECT
};

class FormGa : public FichaElemento<FormGa>
{
    Q_OBJECT
};

class FormGe : public FichaElemento<FormGe>
{
    Q_OBJECT
};

class FormAs : public FichaElemento<FormAs>
{
    Q_OBJECT
};

class FormSe : public FichaElemento<FormSe>
{
    Q_OBJECT
};

class FormBr : public FichaElemento<FormBr>
{
    Q_OBJECT
};

class FormKr : public FichaElemento<FormKr>
{
    Q_OBJECT
};

class FormRb : public FichaElemento<FormRb>
{
    Q_OBJECT
};

class FormSr : public FichaElemento<FormSr>
{
    Q_OBJECT
};

class FormY : public FichaElemento<FormY>
{
    Q_OBJECT
};

class FormZr : public FichaElemento<FormZr>
{
    Q_OBJECT
};

class FormNb : public FichaElemento<FormNb>
{
    Q_OBJECT
};

class FormMo : public FichaElemento<FormMo>
{
    Q_OBJECT
};

class FormTc : public FichaElemento<FormTc>
{
    Q_OBJECT
};

class FormRu : public FichaElemento<FormRu>
{
    Q_OBJECT
};

class FormRh : public FichaElemento<FormRh>
{
    Q_OBJECT
};

class FormPd : public FichaElemento<FormPd>
{
    Q_OBJECT
};

class FormAg : public FichaElemento<FormAg>
{
    Q_OBJECT
};

class FormCd : public FichaElemento<FormCd>
{
    Q_OBJECT
};

class FormIn : public FichaElemento<FormIn>
{
    Q_OBJECT
};

class FormSn : public FichaElemento<FormSn>
{
    Q_OBJECT
};

class FormSb : public FichaElemento<FormSb>
{
    Q_OBJECT
};

class FormTe : public FichaElemento<FormTe>
{
    Q_OBJECT
};

class FormI : public FichaElemento<FormI>
{
    Q_OBJECT
};

class FormXe : public FichaElemento<FormXe>
{
    Q_OBJECT
};

class FormCs : public FichaElemento<FormCs>
{
    Q_OBJECT
};

class FormBa : public FichaElemento<FormBa>
{
    Q_OBJECT
};

class FormLa : public FichaElemento<FormLa>
{
    Q_OBJECT
};

class FormCe : public FichaElemento<FormCe>
{
    Q_OBJECT
};

class FormPr : public FichaElemento<FormPr>
{
    Q_OBJECT
};

class FormNd : public FichaElemento<FormNd>
{
    Q_OBJECT
};

class FormPm : public FichaElemento<FormPm>
{
    Q_OBJECT
};

class FormSm : public FichaElemento<FormSm>
{
    Q_OBJECT
};

class FormEu : public FichaElemento<FormEu>
{
    Q_OBJECT
};

class FormGd : public FichaElemento<FormGd>
{
    Q_OBJECT
};

class FormTb : public FichaElemento<FormTb>
{
    Q_OBJECT
};

class FormDy : public FichaElemento<FormDy>
{
    Q_OBJECT
};

class FormHo : public FichaElemento<FormHo>
{
    Q_OBJECT
};

class FormEr : public FichaElemento<FormEr>
{
    Q_OBJECT
};

class FormTm : public FichaElemento<FormTm>
{
    Q_OBJECT
};

class FormYb : public FichaElemento<FormYb>
{
    Q_OBJECT
};

class FormLu : public FichaElemento<FormLu>
{
    Q_OBJECT
};

class FormHf : public FichaElemento<FormHf>
{
    Q_OBJECT
};

class FormTa : public FichaElemento<FormTa>
{
    Q_OBJECT
};

class FormW : public FichaElemento<FormW>
{
    Q_OBJECT
};

class FormRe : public FichaElemento<FormRe>
{
    Q_OBJECT
};

class FormOs : public FichaElemento<FormOs>
{
    Q_OBJECT
};

class FormIr : public FichaElemento<FormIr>
{
    Q_OBJECT
};

class FormPt : public FichaElemento<FormPt>
{
    Q_OBJECT
};

class FormAu : public FichaElemento<FormAu>
{
    Q_OBJECT
};

class FormHg : public FichaElemento<FormHg>
{
    Q_OBJECT
};

class FormTl : public FichaElemento<FormTl>
{
    Q_OBJECT
};

class FormPb : public FichaElemento<FormPb>
{
    Q_OBJECT
};

class FormBi : public FichaElemento<FormBi>
{
    Q_OBJECT
};

class FormPo : public FichaElemento<FormPo>
{
    Q_OBJECT
};

class FormAt : public FichaElemento<FormAt>
{
    Q_OBJECT
};

class FormRn : public FichaElemento<FormRn>
{
    Q_OBJECT
};

class FormFr : public FichaElemento<FormFr>
{
    Q_OBJECT
};

class FormRa : public FichaElemento<FormRa>
{
    Q_OBJECT
};

class FormAc : public FichaElemento<FormAc>
{
    Q_OBJECT
};

class FormTh : public FichaElemento<FormTh>
{
    Q_OBJECT
};

class FormPa : public FichaElemento<FormPa>
{
    Q_OBJECT
};

class FormU : public FichaElemento<FormU>
{
    Q_OBJECT
};

class FormNp : public FichaElemento<FormNp>
{
    Q_OBJECT
};

class FormPu : public FichaElemento<FormPu>
{
    Q_OBJECT
};

class FormAm : public FichaElemento<FormAm>
{
    Q_OBJECT
};

class FormCm : public FichaElemento<FormCm>
{
    Q_OBJECT
};

class FormBk : public FichaElemento<FormBk>
{
    Q_OBJECT
};

class FormCf : public FichaElemento<FormCf>
{
    Q_OBJECT
};

class FormEs : public FichaElemento<FormEs>
{
    Q_OBJECT
};

class FormFm : public FichaElemento<FormFm>
{
    Q_OBJECT
};

class FormMd : public FichaElemento<FormMd>
{
    Q_OBJECT
};

class FormNo : public FichaElemento<FormNo>
{
    Q_OBJECT
};

class FormLr : public FichaElemento<FormLr>
{
    Q_OBJECT
};

class FormRf : public FichaElemento<FormRf>
{
    Q_OBJECT
};

class FormDb : public FichaElemento<FormDb>
{
    Q_OBJECT
};

class FormSg : public FichaElemento<FormSg>
{
    Q_OBJECT
};

class FormBh : public FichaElemento<FormBh>
{
    Q_OBJECT
};

class FormHs : public FichaElemento<FormHs>
{
    Q_OBJECT
};

class FormMt : public FichaElemento<FormMt>
{
    Q_OBJECT
};

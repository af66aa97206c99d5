#include "PanelFields.h"

#include "PanelTexts.h"
#include "ProgramTable/PanelLimits.h"

SpinLimits FieldLimits(int field) {
  if (field == kFieldAlfa || field == kFieldBeta) return {kAngleMin, kAngleMax, kAngleIncrement};
  return {kWeightMin, kWeightMax, kWeightIncrement};
}

std::string FieldName(int field) {
  switch (field) {
    case kFieldX1: return "x1";
    case kFieldX2: return "x2";
    case kFieldY1: return "y1";
    case kFieldY2: return "y2";
    case kFieldAlfa: return kAlfaLabelText;
    case kFieldBeta: return kBetaLabelText;
    default: {
      const int k = field - kFieldFirstWeight;
      return std::string(kWeightMarkText) + char('0' + k / 4) + char('0' + k % 4);
    }
  }
}

#pragma once
// The UI toolkit: every UI component's header (each class has its own; include just the one you
// need, or this for the lot).

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasScaler.h"
#include "engine/FillBar.h"
#include "engine/FitWidthToText.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/RectMask.h"
#include "engine/ScreenRectOf.h"
#include "engine/Text.h"

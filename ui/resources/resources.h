#pragma once
// The program's templates, strings and icons, handed to the platform at start with
// AfxSetResources.

#include "ui/platform/resources.h"

const CResources& ProgramResources();

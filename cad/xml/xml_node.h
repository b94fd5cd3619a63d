#pragma once
// The XML DOM types of libxml2, declared without its headers, for the entity headers that only
// pass nodes along.

typedef struct _xmlNode xmlNode;
typedef struct _xmlDoc xmlDoc;

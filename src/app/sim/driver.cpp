namespace sawdust {}

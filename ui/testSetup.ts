import { configure } from '@testing-library/dom';

// Views load their dialogs and tools as separate chunks; on a busy machine the
// first import of one can take longer than the library's default second.
configure({ asyncUtilTimeout: 5000 });

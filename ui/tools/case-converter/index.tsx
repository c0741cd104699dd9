import { CaseConverter } from './CaseConverter';

export default CaseConverter;

import { ApiFormatter } from './ApiFormatter';

export default ApiFormatter;

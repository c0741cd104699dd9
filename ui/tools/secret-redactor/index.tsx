import { SecretRedactor } from './SecretRedactor';

export default SecretRedactor;
